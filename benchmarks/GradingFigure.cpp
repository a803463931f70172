/*
 * Measures how grading grows with the class, not how fast it is: the time for 1000 students over
 * that for 100. Linear work would give about 10 and quadratic work about 100, so the limit of 15
 * leaves room for little more than linear growth.
 */
#include "Figure.h"
#include "reports/rules/ReportFunctions.h"
#include "reports/rules/ResultsTable.h"

namespace {

/// Grades and sorts a class in which everyone has played ten courses of ten quizzes.
double GradingSeconds(int students)
{
    ClassResults data{.SelectedClass = std::make_shared<Class>()};
    for (int i = 0; i < students; ++i)
        data.SelectedClassUsers << User{.documentId = QString("student-%1").arg(i)};
    for (int quiz = 0; quiz < 100; ++quiz) {
        QuestionData question;
        question.gameId = QString("quiz-%1").arg(quiz);
        question.pointsAddedForCorrectAnswer = 10;
        data.SelectedClassQuestions << question;
        // Quizzes 0, 10, 20 and so on open a course, so quiz 37 joins course 30, the last one at
        // that moment.
        if (quiz % 10 == 0)
            data.SelectedClass->courses
                << std::make_shared<Course>(Course{.id_cours = QString::number(quiz)});
        data.SelectedClass->courses.last()->quizOrder << question.gameId;
    }
    for (const User& user : std::as_const(data.SelectedClassUsers)) {
        for (const QuestionData& question : std::as_const(data.SelectedClassQuestions)) {
            // Spreads the points from 0 to 10, the full mark, without a random generator.
            const int point = int(qHash(user.documentId + question.gameId) % 11);
            data.SelectedClassAnswers << AnswerStudent{question.gameId, user.documentId, point};
        }
    }
    // The class is built once, outside the timed work.
    return SecondsFor([&] {
        auto results =
            ReportFunctions::GetAllStudentsResults(data.SelectedClass, data.SelectedClassUsers,
                                                   data.SelectedClassQuestions, data.SelectedClassAnswers);
        ResultsTable(data, {}).Sort(results, ResultsTable::Average, false);
    });
}

const Figure grading("grading", 15, [] { return GradingSeconds(1000) / GradingSeconds(100); });

} // namespace
