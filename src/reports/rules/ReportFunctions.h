#pragma once

#include "quiz/records/AnswerStudent.h"
#include "reports/rules/Results.h"

/// Grading, in raw points.
namespace ReportFunctions {

using Questions = QList<QuestionData>;
using Answers = QList<AnswerStudent>;

/// In the students' order. It walks the questions and the answers once, whatever the size of the class.
QList<StudentClassroomResults> GetAllStudentsResults(const ClassPtr& classroom, const QList<User>& students,
                                                     const Questions& questions, const Answers& answers);
QList<StudentCourseResults> GetStudentResults(const ClassPtr& classroom, const Questions& questions,
                                              const Answers& answers, const User& student);
int GetMaxPoints(const QString& quizId, const Questions& questions);
/// The best points, and whether the quiz was played at all.
std::pair<int, bool> GetQuizResult(const QString& studentId, const QString& quizId, const Answers& answers);

struct Place {
    UserPtr student;
    double percent = 0; ///< Rounded to two decimals.
};

/// Best first, in one course or, with an empty id, in the class. The viewer wins a tie.
QList<Place> Standings(const QList<StudentClassroomResults>& results, const QString& courseId,
                       const QString& viewerId);

} // namespace ReportFunctions
