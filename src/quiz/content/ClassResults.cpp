/*
 * Gathers what a class is graded by into one `ClassResults`. `Load` runs three stages in turn: the
 * visible quizzes, the students, then course by course the published questions and the scores. The
 * stages append to the same object and stop at the first failed read, whose error is returned
 * instead of a partial result. A malformed quiz, question or score is logged and skipped. The
 * const methods answer from the filled lists without another read.
 */
#include "quiz/content/ClassResults.h"

#include "quiz/Log.h"
#include "quiz/content/Readers.h"
#include "quiz/content/Scores.h"
#include "ui/LoadingBar.h"

#include <QCollator>

namespace {

/// One malformed document must not keep a whole class from its results.
template <class T>
bool IsSound(const Result<T>& record, const DocumentSnapshot& document)
{
    if (!record)
        qCWarning(logQuiz) << "Left out of the results:" << document.id << record.error();
    return bool(record);
}

Task<> LoadQuizzes(ClassResults& results)
{
    QStringList courseIds;
    for (const CoursePtr& course : results.SelectedClass->courses)
        courseIds << course->id_cours;
    const auto games = co_await FirebaseSetup::db->Collection("Games").WhereIn("courseId", courseIds).Get();
    if (!games)
        co_return games.error();
    for (const DocumentSnapshot& game : *games) {
        // Tested before reading, so a hidden quiz with a broken form logs no warning.
        if (!Readers::IsQuizVisible(game))
            continue;
        if (const auto quiz = Readers::ReadQuiz(game); IsSound(quiz, game))
            results.SelectedClassQuizz << quiz->record;
    }
    co_return {};
}

Task<> LoadStudents(ClassResults& results, QStringList ids)
{
    // Firestore's `in` filter takes at most 30 values. With 65 ids the queries hold 30, 30 and 5,
    // as `mid` cuts the last batch short; with no ids there is no query.
    constexpr qsizetype batchSize = 30;
    for (qsizetype first = 0; first < ids.size(); first += batchSize) {
        const QStringList batch = ids.mid(first, batchSize);
        qCInfo(logQuiz) << "Load next student count:" << batch.size();
        const auto users =
            co_await FirebaseSetup::db->Collection("Users").WhereIn(FieldPath::documentId, batch).Get();
        if (!users)
            co_return users.error();
        for (const DocumentSnapshot& user : *users)
            results.SelectedClassUsers << User::FromDocument(user);
    }
    co_return {};
}

Task<> LoadQuestions(ClassResults& results, QString quizId)
{
    // Returning success lets the rest of the course's order load; an error here would fail the
    // whole result.
    if (quizId.isEmpty() || quizId.contains('/'))
        co_return {}; // It can name no game.
    const auto questions =
        co_await FirebaseSetup::db->Collection("Games").Document(quizId).Collection("Questions").Get();
    if (!questions)
        co_return questions.error();
    for (const DocumentSnapshot& document : *questions) {
        // Stricter than play, which also takes a question without the flag.
        if (!document["publishQuestionInGame"].ToBool(false))
            continue;
        // The reader fills in the points alone, so the quiz id is added here. The list stores a
        // copy of the record, so the id must be set before the append.
        if (const auto question = Readers::ReadQuestionPoints(document); IsSound(question, document)) {
            (*question)->gameId = quizId;
            results.SelectedClassQuestions << **question;
        }
    }
    co_return {};
}

Task<> LoadCourses(ClassResults& results, QString childId)
{
    // A copy, so that a change to the class's courses during an await cannot disturb the loop.
    const QList<CoursePtr> courses = results.SelectedClass->courses;
    QSet<QString> read; // A quiz in two courses is still worth its points once in each.
    for (const CoursePtr& course : courses) {
        if (course->quizOrder.isEmpty())
            continue;
        for (const QString& quizId : course->quizOrder) {
            if (read.contains(quizId))
                continue;
            read << quizId;
            if (const auto loaded = co_await LoadQuestions(results, quizId); !loaded)
                co_return loaded;
        }
        const Query query = childId.isEmpty() ? Scores::Collection().WhereIn("gameId", course->quizOrder)
                                              : Scores::Collection().WhereEqualTo("studentId", childId);
        const auto scores = co_await query.Get();
        if (!scores)
            co_return scores.error();
        for (const DocumentSnapshot& document : *scores) {
            if (const auto score = Readers::ReadScore(document); IsSound(score, document))
                results.SelectedClassAnswers << *score;
        }
    }
    co_return {};
}

} // namespace

Task<ClassResults> ClassResults::Load(ClassPtr classroom, QString childId, LoadingBar* bar)
{
    // The stages hold a reference to this local, so each must be awaited before `Load` returns.
    ClassResults results{.SelectedClass = classroom};
    if (const auto loaded = co_await LoadQuizzes(results); !loaded)
        co_return loaded.error();
    bar->SetValue(30);
    const QStringList members = childId.isEmpty() ? classroom->studentsId : QStringList{childId};
    if (const auto loaded = co_await LoadStudents(results, members); !loaded)
        co_return loaded.error();
    bar->SetValue(60);
    if (const auto loaded = co_await LoadCourses(results, childId); !loaded)
        co_return loaded.error();
    bar->SetValue(100);
    co_return results;
}

QList<User> ClassResults::SelectedClassUsersOrdered() const
{
    const QCollator collator;
    QList<User> ordered = SelectedClassUsers;
    std::ranges::stable_sort(ordered, [&](const User& a, const User& b) {
        // First names decide only when the collator finds the names equal. If both tie, the stable
        // sort keeps the loaded order.
        const int byName = collator.compare(a.name_user, b.name_user);
        return (byName != 0 ? byName : collator.compare(a.firstname_user, b.firstname_user)) < 0;
    });
    return ordered;
}

QuizPtr ClassResults::FindQuiz(const QString& id) const
{
    // The projection is applied to the shared pointers and dereferences them, so the list must
    // hold no null.
    const auto found = std::ranges::find(SelectedClassQuizz, id, &Quiz::id_quiz);
    return found == SelectedClassQuizz.end() ? nullptr : *found;
}
