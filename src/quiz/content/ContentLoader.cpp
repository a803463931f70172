/*
 * Loads the classes, courses, quizzes and playable questions that a child sees. Each loader
 * queries Firestore and lets `ReadAll` turn the wanted documents into drafts, handing their file
 * paths to storage in advance. It then awaits `LookUp`, which has the download URLs written into
 * the records. The links point into those records, so a record must stay alive until its lookup is
 * done.
 */
#include "quiz/content/ContentLoader.h"

#include "cloud/FirebaseSetup.h"
#include "foundation/TaskExtensions.h"
#include "quiz/Log.h"
#include "quiz/content/Membership.h"
#include "quiz/content/Readers.h"
#include "quiz/rules/Ordering.h"
#include "ui/LoadingBar.h"

using namespace Readers;

namespace {

void LookAhead(const FileLinks& files)
{
    QStringList paths;
    for (const FileLink& file : files)
        paths << file.path;
    FirebaseSetup::storage->LookAhead(paths);
}

// Looks the files up one after another. The list is taken by value because the coroutine suspends
// while walking it, and `std::as_const` keeps the loop from detaching a shared list.
Routine LookUp(FileLinks files)
{
    for (const FileLink& file : std::as_const(files)) {
        const auto url = co_await FirebaseSetup::storage->GetReference(file.path).GetDownloadUrl();
        if (!url)
            qCWarning(logQuiz).noquote() << "No download URL for" << file.path + ':' << url.error();
        // Runs after a failure too, with an empty URL, so one missing file does not stop the rest.
        file.Resolve(url.value_or({}));
    }
}

/// Reads each document that is `wanted`, and starts looking up its files. A document that is left out keeps
/// its place, empty, since the progress counts documents.
template <class Wanted, class AnyDraft>
QList<std::optional<AnyDraft>> ReadAll(const QuerySnapshot& documents, Wanted wanted,
                                       Result<AnyDraft> (*read)(const DocumentSnapshot&))
{
    QList<std::optional<AnyDraft>> drafts;
    for (const DocumentSnapshot& document : documents) {
        auto& kept = drafts.emplace_back();
        if (!wanted(document))
            continue;
        if (const auto draft = read(document)) {
            // The copy shares the record through its pointer, so the field addresses inside the
            // file links stay valid.
            kept = *draft;
            LookAhead(draft->Files());
        } else {
            qCWarning(logQuiz).noquote() << "Document" << document.id << "is left out:" << draft.error();
        }
    }
    return drafts;
}

void Advance(LoadingBar* bar, qsizetype position, qsizetype count)
{
    // The casts come first because integer division would give 0 for each position below `count`.
    // Callers advance from inside a loop over the documents, so `count` is at least 1.
    bar->SetValue(bar->GetValue() + float(position) / float(count) * 99);
}

DocumentReference Game(const Quiz& quiz)
{
    return FirebaseSetup::db->Collection("Games").Document(quiz.id_quiz);
}

GameData PointsOf(const QuerySnapshot& questions)
{
    RoundData round;
    for (const DocumentSnapshot& document : questions) {
        if (const auto question = ReadQuestionPoints(document))
            round.questions << *question;
        else
            qCWarning(logQuiz).noquote() << "Document" << document.id << "is left out:" << question.error();
    }
    return {{round}};
}

} // namespace

Task<QList<ClassPtr>> ContentLoader::LoadClasses(QString organisationId, QString childId, bool allOpen)
{
    const auto documents = co_await FirebaseSetup::db->Collection("Classrooms")
                               .WhereEqualTo("organisationId", organisationId)
                               .Get();
    if (!documents)
        co_return documents.error();
    qCInfo(logQuiz) << "classes:" << documents->size();

    const auto visible = [&](const DocumentSnapshot& document) {
        return allOpen || document["alwaysShow"].ToBool() || document["students"][childId].Exists();
    };
    QList<ClassPtr> classes;
    for (const auto& draft : ReadAll(*documents, visible, ReadClass)) {
        if (!draft)
            continue;
        // Reached for a class that is visible through `allOpen` or `alwaysShow`. The join is not
        // awaited, so the list does not wait for it.
        if (!draft->record->studentsId.contains(childId))
            TaskExtensions::FireAndForgetTask(Membership::Join(draft->record->id_class, childId));
        co_await LookUp(draft->files);
        classes << draft->record;
    }
    co_return classes;
}

Task<QList<CoursePtr>> ContentLoader::LoadCourses(ClassPtr classroom, LoadingBar* bar)
{
    const auto documents = co_await FirebaseSetup::db->Collection("Courses")
                               .WhereEqualTo("classroomId", classroom->id_class)
                               .Get();
    if (!documents)
        co_return documents.error();

    const auto drafts = ReadAll(*documents, IsCourseVisible, ReadCourse);
    QList<CoursePtr> courses;
    for (qsizetype i = 0; i < drafts.size(); ++i) {
        if (!drafts[i])
            continue;
        co_await LookUp(drafts[i]->files);
        courses << drafts[i]->record;
        Advance(bar, i, drafts.size());
    }
    co_return Ordering::Courses(courses, classroom->coursesOrder);
}

Task<QList<QuizPtr>> ContentLoader::LoadQuizzes(CoursePtr course, LoadingBar* bar)
{
    const auto documents =
        co_await FirebaseSetup::db->Collection("Games").WhereEqualTo("courseId", course->id_cours).Get();
    if (!documents)
        co_return documents.error();

    const auto drafts = ReadAll(*documents, IsQuizVisible, ReadQuiz);
    QList<QuizPtr> quizzes;
    for (qsizetype i = 0; i < drafts.size(); ++i) {
        if (!drafts[i])
            continue;
        const QuizPtr quiz = drafts[i]->record;
        co_await LookUp(drafts[i]->files);
        // Each visible quiz costs one more query, run in turn, and a failure in one ends the whole
        // load.
        const auto questions = co_await Game(*quiz).Collection("Questions").Get();
        if (!questions)
            co_return questions.error();
        quiz->loadedData = PointsOf(*questions);
        quizzes << quiz;
        Advance(bar, i, drafts.size());
    }
    co_return Ordering::Quizzes(quizzes, course->quizOrder);
}

Task<GameData> ContentLoader::LoadContent(QuizPtr quiz, LoadingBar* bar)
{
    const auto documents = co_await Game(*quiz).Collection("Questions").Get();
    if (!documents)
        co_return documents.error();
    const auto game = co_await Game(*quiz).Get();
    if (!game)
        co_return game.error();
    // Firestore reports a missing document as a successful read, and a subcollection can outlive
    // its parent, so questions may have been found without a game.
    if (!game->exists)
        co_return Error{"The quiz " + quiz->id_quiz + " does not exist"};

    bar->SetValueWithCustomText(0, "Quiz en chargement...");
    // Unlike a broken question, a broken intro fails the load, since the round is built on its
    // record.
    const auto intro = ReadIntro(*game);
    if (!intro)
        co_return intro.error();
    LookAhead(intro->files);
    const auto drafts = ReadAll(*documents, IsQuestionPlayed, ReadQuestion);

    // A reference, because `LookUp` fills in the URLs of this same record. The copy returned at
    // the end must therefore be made after the last lookup.
    RoundData& round = *intro->record;
    round.name = quiz->name_quiz;
    co_await LookUp(intro->files);
    for (qsizetype i = 0; i < drafts.size(); ++i) {
        const QString progress = QString("Quiz %1/%2 en chargement...").arg(i).arg(drafts.size());
        // The bar starts again from 0 for each question, while the text carries the overall
        // position. Both are set before the skip, so left-out questions count as well.
        bar->SetValueWithCustomText(0, progress);
        if (!drafts[i])
            continue;
        bar->SetValueWithCustomText(20, progress);
        co_await LookUp(drafts[i]->answerFiles);
        bar->SetValueWithCustomText(50, progress);
        co_await LookUp(drafts[i]->feedbackFiles);
        bar->SetValueWithCustomText(100, progress);
        co_await LookUp(drafts[i]->statementFiles);
        round.questions << drafts[i]->record;
    }
    // Unset for a random round or one without a stored order; the questions then keep the order
    // they were read in.
    if (intro->questionsOrder)
        round.questions = Ordering::Questions(round.questions, *intro->questionsOrder);
    co_return GameData{{round}};
}
