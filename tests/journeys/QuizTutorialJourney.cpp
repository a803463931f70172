#include "Journey.h"

#include "accounts/Session.h"
#include "media/sounds/AutoPlay.h"
#include "quiz/lobby/QuizGameManager.h"

namespace {

/// The quiz tutorial at home, on the demo class, done as its steps ask and nothing more.
class QuizTutorialJourney : public Journey
{
protected:
    QuizTutorialJourney() { tutorials = true; }

    /// Waits until the tutorial asks for its step `index`.
    void Asked(int index)
    {
        See(QString("tuto_quiz_mode_%1").arg(index));
        EXPECT_TRUE(TutorialSpeaks()) << index;
        Step(0.5);
    }

    void Answer(const QString& answerId)
    {
        ChooseAnswers({answerId});
        Tap("quiz_submit");
        See("explanation");
        Tap("next");
    }
};

} // namespace

TEST_F(QuizTutorialJourney, FromTheMainMenuToTheEndOfTheDemoQuiz)
{
    // The main menu's and the house's tutorials were seen on another day.
    PlayerInfo seen;
    seen.tutos = {"main_menu", "house"};
    StartPlaying({{"playerInfo", seen.ToJson()}});
    GoToPlace("home");

    Asked(0);
    Tap("joinClass");
    Asked(1);
    Type("class_code", "pkd798");
    Asked(2);
    Tap("class_join");
    Asked(3);
    Shots("quiz-tutorial-demo-class");
    Tap("lead:classes");
    Asked(4);
    Tap("lead:courses");
    Asked(5);
    Tap("lead:quizzes");
    Asked(6);
    EXPECT_TRUE(AutoPlay::Get().isTutorialOn);
    Tap("quiz_start");
    Asked(7);
    Tap("quiz_show_answers");
    Asked(8); // The tutorial shows a tap, then takes it back.
    Asked(9);
    Shots("quiz-tutorial-demo-question");
    Tap(PointOf(See("answer:a"), {0.5, 0.85}));
    Asked(10);
    Tap("quiz_submit");
    Asked(11);
    Tap("next");
    Asked(12);
    WaitUntilGone("tutorialText");
    EXPECT_FALSE(AutoPlay::Get().isTutorialOn);

    Answer("b");
    Answer("a");
    See("end");
    const auto stored = PlayerInfo::FromJson(cloud.Read(childPath)["playerInfo"].ToText());
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->CheckTutoStep("quiz_mode"));
}
