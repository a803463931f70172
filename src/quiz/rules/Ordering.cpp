/*
 * Puts records into the order that a list of names gives. Courses and quizzes share one template
 * that keeps the unnamed records at the end, while questions are looked up one by one and the
 * unnamed are dropped.
 */
#include "quiz/rules/Ordering.h"

namespace {

template <class Record, class IsNamed>
QList<Record> NamedFirst(QList<Record> records, const QStringList& order, IsNamed isNamed)
{
    auto unplaced = records.begin();
    for (const QString& name : order) {
        // Everything before `unplaced` is settled, so a repeated name moves nothing. With the
        // order b, a the records a, c, b become b, a, c: b goes first, then a is already next.
        unplaced = std::stable_partition(unplaced, records.end(),
                                         [&](const Record& record) { return isNamed(*record, name); });
    }
    return records;
}

} // namespace

QList<CoursePtr> Ordering::Courses(QList<CoursePtr> courses, const QStringList& order)
{
    return NamedFirst(std::move(courses), order,
                      [](const Course& course, const QString& name) { return course.id_cours == name; });
}

QList<QuizPtr> Ordering::Quizzes(QList<QuizPtr> quizzes, const QStringList& order)
{
    return NamedFirst(std::move(quizzes), order, [](const Quiz& quiz, const QString& name) {
        return quiz.id_Order == name || quiz.id_quiz == name;
    });
}

QList<QuestionPtr> Ordering::Questions(const QList<QuestionPtr>& questions, const QStringList& order)
{
    QList<QuestionPtr> ordered;
    for (const QString& id : order) {
        const auto found = std::ranges::find(questions, id, &QuestionData::id_question);
        // An id without a question is skipped.
        if (found != questions.end())
            ordered << *found;
    }
    return ordered;
}
