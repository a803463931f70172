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

    /// Waits until the tutorial asks for its step `index`, whose card keeps clear of `shown`.
    void Asked(int index, const QStringList& shown = {})
    {
        See(QString("tuto_quiz_mode_%1").arg(index));
        EXPECT_TRUE(TutorialSpeaks()) << index;
        Step(0.5);
        ExpectTutorialCardClear(shown);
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

    FollowTheQuizTutorialToItsQuiz([this](int index) { Asked(index); },
                                   [this] { Shots("quiz-tutorial-demo-class"); });
    EXPECT_TRUE(AutoPlay::Get().isTutorialOn);
    Tap("quiz_start");
    Asked(7);
    Tap("quiz_show_answers");
    Asked(8); // The tutorial shows a tap, then takes it back.
    // The child answers a question it can read.
    Asked(9, {"statementStrip", "answers"});
    Shots("quiz-tutorial-demo-question");
    FinishTheQuizTutorial([this](int index) { Asked(index); });
    EXPECT_FALSE(AutoPlay::Get().isTutorialOn);

    Answer("b");
    Answer("a");
    See("end");
    const auto stored = PlayerInfo::FromJson(cloud.Read(childPath)["playerInfo"].ToText());
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->CheckTutoStep("quiz_mode"));
}
