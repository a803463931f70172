#pragma once

#include "accounts/Session.h"
#include "quiz/lobby/QuizGameManager.h"
#include "support/MediaServer.h"
#include "support/TestCloud.h"
#include "support/UiTest.h"

/// The quiz scene on the local services, with a signed-in adult and the selected child "lea".
/// The modules that add a kind of question test it with this too:
///
///     ShowScene({{"puzzle", "PuzzleQuestion"}}, "import Pavira.Jigsaw");
///     Play(R"({"id_question": "farm", "type": "puzzle", "answer": {"answerImg": "@/red.png"}})");
class QuizTest : public UiTest
{
protected:
    /// Kind strings, each with the QML type that plays it.
    using Kinds = QList<std::pair<QByteArray, QByteArray>>;

    QuizTest()
    {
        Session::parent = Parent{.email = TestCloud::adultEmail, .id_parent = cloud.SignIn()};
        Session::player =
            Child{.Name = "Cohen", .Firstname = "Léa", .Email = TestCloud::adultEmail, .Id_joueur = "lea"};
        cloud.Put("Users/lea", {{"type", "student"}, {"email", TestCloud::adultEmail}});
        Settings::Get().SetString("quiz_location", "school");
    }
    ~QuizTest() override { Close(); }

    /// Loads the scene, with multiple choice and the given kinds, and waits for its class list.
    void ShowScene(Kinds kinds = {}, const QByteArray& imports = {})
    {
        kinds.prepend({"multiple", "ClassicQuestion"});
        QByteArrayList table;
        QByteArray frames;
        for (const auto& [type, frame] : kinds) {
            const QByteArray id = "kind" + QByteArray::number(table.size());
            table << "QuestionType { type: '" + type + "'; handler: " + id + ".handler }";
            frames += frame + " { id: " + id + " }\n";
        }
        LoadQml(imports + R"(
            import Pavira.Accounts; import Pavira.Audio; import Pavira.Media; import Pavira.Quiz
            Item {
                InputManager {}
                SceneAudio { id: audio }
                Lobby { player: player; music: audio.musicManager }
                QuizPlayer { id: player; questionTypes: [)" +
                table.join(',') + "]\n" + frames + "} Browser {} ParentalGateView {} }");
        hub = QuizGameManager::Instance();
        controller = hub->quizController;
        Step();
        WaitUntilGone("loadingBar");
    }

    /// Opens the intro of the quiz "quiz". `questions` are JSON objects with commas between them, and `round`
    /// more members of the round, each followed by a comma. In both, "@/" is the root of `media`.
    void Open(const QString& questions, const QString& round = {})
    {
        if (!hub)
            ShowScene();
        hub->jsontest =
            QString(R"({"id_quiz": "quiz", "name_quiz": "Les animaux", "loadedData": {"allRoundData":
                                    [{"name": "Les animaux", %1 "questions": [%2]}]}})")
                .arg(round, questions)
                .replace("@/", media.Url("/"));
        hub->SelectQuiz();
    }

    /// The same, and taps start: the first statement is then on screen.
    void Play(const QString& questions)
    {
        Open(questions);
        Tap("quiz_start");
        See("quiz_show_answers");
    }

    /// Opens the answer area, and waits until it takes taps.
    void ShowAnswers()
    {
        Tap("quiz_show_answers");
        Until([this] { return controller->CurrentQuestionHandler()->AcceptsInput(); });
    }

    /// Taps the tiles of a multiple choice, by answer id, below their sound buttons and videos.
    void Choose(const QStringList& answerIds)
    {
        for (const QString& id : answerIds) {
            Until([&] { return Find("answer:" + id) && Find("answer:" + id)->scale() == 1; });
            Tap(PointOf(See("answer:" + id), {0.5, 0.85}));
        }
    }

    /// Submits, and waits for the explanation.
    Verdict Submit()
    {
        Tap("quiz_submit");
        return AwaitVerdict();
    }

    Verdict AwaitVerdict()
    {
        See("explanation");
        return controller->CurrentQuestionHandler()->CurrentAnswerIsCorrect;
    }

    /// The run's answer documents, once the writes under way have landed.
    QuerySnapshot Answers()
    {
        Settle();
        return cloud.List("StudentAnswers/" + controller->StudentAnswerId() + "/Answers");
    }

    /// Waits until the app makes no more requests.
    void Settle()
    {
        for (qsizetype seen = -1; std::exchange(seen, cloud.Requests().size()) != seen;) {
            WaitForBackgroundWork();
            Step(0.1);
        }
    }

    static void Until(const std::function<bool()>& condition)
    {
        if (!WaitFor(condition))
            throw std::runtime_error("The quiz never got there");
    }

    TestCloud cloud;
    MediaServer media;
    QuizGameManager* hub = nullptr;
    QuizController* controller = nullptr;
};
