/*
 * Times ContentLoader on a quiz just stored in the local services, whose answers are delayed by 50
 * ms, and divides by the time of one document read under the same delay. Finish makes the
 * asynchronous tasks blocking. The services must run and be described before the clients are
 * created, and the sign-up comes before the loading.
 */
#include "Figure.h"
#include "cloud/FirebaseSetup.h"
#include "local_services/LocalServices.h"
#include "quiz/content/ContentLoader.h"
#include "ui/LoadingBar.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

// Runs the event loop until the task is done, sleeping between events. A task that fails ends the
// program, so callers can use the value unchecked.
template <class T>
Result<T> Finish(const Task<T>& task)
{
    while (!task.IsDone())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (!task.result())
        qFatal("%s", qUtf8Printable(task.result().error().message));
    return task.result();
}

/// Twenty questions with three files each. Every quiz has files of its own, so that none is known already.
QuizPtr AddQuiz(LocalServices& services, const QString& id)
{
    services.documents().Put("Games/" + id, {{"name", id}});
    for (int question = 0; question < 20; ++question) {
        FieldList answers;
        for (int answer = 0; answer < 3; ++answer) {
            // Quiz 3, question 7, answer 2 gives "3-7-2".
            const QString file = QString("%1-%2-%3").arg(id).arg(question).arg(answer);
            if (!services.bucket().Put("Images/" + file + "/image", "picture", "image/png"))
                qFatal("Cannot store a picture");
            answers << Fields{
                {"answerId", file}, {"answer", ""}, {"media", Fields{{"id", file}, {"type", "image/png"}}}};
        }
        services.documents().Put(QString("Games/%1/Questions/%2").arg(id).arg(question),
                                 {{"type", "multiple"}, {"statement", "?"}, {"answers", answers}});
    }
    return std::make_shared<Quiz>(Quiz{.id_quiz = id});
}

/// The time to load that quiz, in round trips to a server that is 50 ms away. One by one it would take 62.
const Figure quizLoad("quiz-load", 15, [] {
    const QTemporaryDir folder;
    const Platform platform(Platform::Folders::Under(folder.path()));
    const auto faults = std::make_shared<local::Faults>();
    const auto services =
        *LocalServices::Start({.folder = folder.path(), .isThrowAway = true, .faults = faults});
    services->Describe(Deployment::Get());
    FirebaseSetup::CreateClients();
    (void)Finish(FirebaseSetup::auth->CreateUserWithEmailAndPassword("bench@example.org", "password"));
    // Set after the sign-up, which thus goes without the delay.
    faults->SetLatency(50);

    LoadingBar bar;
    QuizPtr quiz;
    int quizzes = 0;
    const double load = SecondsFor(
        [&] {
            // The twentieth question and the picture of its last answer stand for the whole quiz;
            // with fewer questions, value(19) is null.
            const auto last =
                Finish(ContentLoader::LoadContent(quiz, &bar))->allRoundData[0].questions.value(19);
            if (!last || static_cast<QuestionClassicData&>(*last).answers.last().answerImg.isEmpty())
                qFatal("The quiz did not load whole");
        },
        [&] { quiz = AddQuiz(*services, QString::number(++quizzes)); });
    // Quiz "1" exists, since the first preparation above stored it. A load of 0.5 s over a read of
    // 0.05 s would count as 10 round trips.
    return load /
           SecondsFor([] { (void)Finish(FirebaseSetup::db->Collection("Games").Document("1").Get()); });
});

} // namespace
