/*
 * Grades a class from flat lists of questions and answers. These are first gathered into tables,
 * the maximum of each quiz and each student's best points by quiz, and Grade then looks up the
 * quizzes of every course in them. The functions for one student or one quiz use the same tables,
 * so they agree with the class's results. Standings orders results that are already graded.
 */
#include "reports/rules/ReportFunctions.h"

#include "platform/Culture.h"
#include "quiz/rules/Scoring.h"

namespace ReportFunctions {
namespace {

using PointsByQuiz = QHash<QString, int>;

PointsByQuiz MaxPoints(const Questions& questions)
{
    PointsByQuiz sums;
    for (const QuestionData& question : questions) {
        int& sum = sums[question.gameId];
        // The addition is done in double, so it cannot overflow an int before Clamped sees the
        // sum. A quiz met for the first time starts from 0.
        sum = Scoring::Clamped(double(sum) + question.pointsAddedForCorrectAnswer);
    }
    return sums;
}

QHash<QString, PointsByQuiz> BestPointsByStudent(const Answers& answers)
{
    QHash<QString, PointsByQuiz> students;
    for (const AnswerStudent& answer : answers) {
        PointsByQuiz& best = students[answer.studentId];
        // The answer's own points are the fallback, so a first answer is kept even if negative,
        // where a fallback of 0 would replace it. Attempts of 3, 7 and 5 leave 7.
        best.insert(answer.gameId, std::max(answer.point, best.value(answer.gameId, answer.point)));
    }
    return students;
}

StudentClassroomResults Grade(const ClassPtr& classroom, const UserPtr& student, const PointsByQuiz& maxima,
                              const PointsByQuiz& best)
{
    StudentClassroomResults results{.student = student};
    for (const CoursePtr& course : classroom->courses) {
        StudentCourseResults ofCourse{.student = student, .classroom = classroom, .course = course};
        ofCourse.quizResults.reserve(course->quizOrder.size());
        for (const QString& id : course->quizOrder) {
            // A quiz with no questions, or with no points to win, gets no result at all and so
            // cannot weigh on the course.
            if (const int max = maxima.value(id); max > 0) {
                // value() gives 0 for a quiz without answers, so contains() is needed to tell it
                // from one played for 0 points.
                ofCourse.quizResults.append(StudentQuizResults{student, classroom, course, id, best.value(id),
                                                               max, best.contains(id)});
            }
        }
        results.courseResults << std::move(ofCourse);
    }
    return results;
}

} // namespace

QList<StudentClassroomResults> GetAllStudentsResults(const ClassPtr& classroom, const QList<User>& students,
                                                     const Questions& questions, const Answers& answers)
{
    const auto maxima = MaxPoints(questions);
    const auto best = BestPointsByStudent(answers);
    QList<StudentClassroomResults> results;
    // Each result shares ownership of a copy of the user, so it can outlive the caller's list. A
    // student without answers gets an empty table, and all the quizzes count as not played.
    for (const User& student : students)
        results << Grade(classroom, std::make_shared<User>(student), maxima, best.value(student.documentId));
    return results;
}

QList<StudentCourseResults> GetStudentResults(const ClassPtr& classroom, const Questions& questions,
                                              const Answers& answers, const User& student)
{
    // first() is valid because one student in always gives one result out.
    return GetAllStudentsResults(classroom, {student}, questions, answers).first().courseResults;
}

int GetMaxPoints(const QString& quizId, const Questions& questions)
{
    return MaxPoints(questions).value(quizId);
}

std::pair<int, bool> GetQuizResult(const QString& studentId, const QString& quizId, const Answers& answers)
{
    const PointsByQuiz best = BestPointsByStudent(answers).value(studentId);
    return {best.value(quizId), best.contains(quizId)};
}

QList<Place> Standings(const QList<StudentClassroomResults>& results, const QString& courseId,
                       const QString& viewerId)
{
    QList<Place> places;
    for (const StudentClassroomResults& entry : results) {
        if (courseId.isEmpty())
            places << Place{entry.student, Culture::Round(entry.PercentSuccess(), 2)};
        else if (const auto* course = entry.Course(courseId))
            places << Place{entry.student, Culture::Round(course->PercentSuccess(), 2)};
    }
    // Pairs compare the percentage first, then true above false, which puts the viewer first among
    // equals. Other ties keep their incoming order: A 80, viewer 80, B 90 becomes B, viewer, A. As
    // the percentages are already rounded, 66.666 and 66.67 tie.
    std::ranges::stable_sort(places, std::greater(), [&](const Place& place) {
        return std::pair(place.percent, place.student->documentId == viewerId);
    });
    return places;
}

} // namespace ReportFunctions
