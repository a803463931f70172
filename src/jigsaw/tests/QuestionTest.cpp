/*
 * Plays jigsaw questions of a quiz by tapping the choices, the board's buttons and the verdict.
 * Each test hands Play one or two questions built by Jigsaw, has the jigsaw displayed, and reads
 * the outcome from the screen, the log, the game or the shared Clock. Where a jigsaw must be
 * finished, hints do it, so these tests don't depend on how pieces are dragged.
 */
#include "jigsaw/QuestionPuzzleHandler.h"
#include "quiz/tests/QuizTest.h"
#include "support/Controls.h"

namespace {

struct QuestionTest : QuizTest {
    QuestionTest()
    {
        ShowScene({{"puzzle", "PuzzleQuestion"}}, "import Pavira.Jigsaw");
        game = Get<GameController>();
    }

    // `answer` goes in as raw members of the JSON object. One call of arg fills both places, so a
    // %1 inside either text would stay as it is.
    static QString Jigsaw(const QString& id, const QString& answer)
    {
        return QString(
                   R"({"id_question": "%1", "type": "puzzle", "questionText": "Assemble", "answer": {%2}})")
            .arg(id, answer);
    }

    GameController* game;
};

TEST_F(QuestionTest, TheChoicesMakeTheJigsawAndAnUnfinishedOneIsWrong)
{
    Play(Jigsaw("first", R"("answerImg": "@/red.png", "pieces": 9)") + ',' +
         Jigsaw("second", R"("answerImg": "@/red.png", "pieces": 7, "isDisplayReference": true)"));
    EXPECT_FALSE(IsShown("Assemble"));
    ExpectChildSizedControls(window->contentItem(), "the choices");
    Tap("jigsaw_shape_heart");
    Tap("quiz_show_answers");
    Get<QuestionPuzzleHandler>()->DisplayPuzzle();
    // Asked for 9 pieces, the first question yields 12; the second asks for 7 and yields 6.
    See("12 / 12");
    EXPECT_EQ(log.Count("pieces: 3"), 1);
    EXPECT_EQ(game->puzzle->background->color.name(QColor::HexArgb), "#4d000000");
    Tap("jigsaw_reference");
    // Only the alpha differs: 4d is 77 of 255, about 30 %, and ff is opaque.
    EXPECT_EQ(game->puzzle->background->color.name(QColor::HexArgb), "#4dffffff");

    EXPECT_EQ(Submit(), Verdict::False);
    See("Dommage ! Ton puzzle n'est pas fini");
    EXPECT_FALSE(Answers().first()["isEnded"].ToBool(true));

    Tap("next");
    ShowAnswers();
    See("6 / 6");
    // The heart was tapped in the first question and still holds in the second.
    EXPECT_EQ(Get<PuzzleGenerator_Runtime>()->Knob(), "img/jigsaw/heart");
    while (!game->HasWon())
        Tap("jigsaw_hint");
    EXPECT_EQ(Submit(), Verdict::True);
    See("Bravo ! Ton puzzle est magnifique");
}

TEST_F(QuestionTest, EachOfferedCountIsTheNumberOfPiecesCut)
{
    Play(Jigsaw("first", R"("answerImg": "@/red.png", "pieces": 20)"));
    auto& question = *Get<QuestionPuzzleHandler>();
    EXPECT_EQ(question.property("piecesIndex").toInt(), question.piecesChoice.indexOf(20));
    for (int index = 0; index < question.piecesChoice.size(); ++index) {
        const QString count = QString::number(question.piecesChoice[index]);
        question.setProperty("piecesIndex", index);
        question.DisplayPuzzle();
        See(count + " / " + count);
        // The next count has to start from an empty board.
        question.DestroyPuzzle();
    }
}

TEST_F(QuestionTest, AnotherLookAtTheStatementKeepsTheGameAsItWas)
{
    Play(Jigsaw("first", R"("answerImg": "@/red.png")"));
    ShowAnswers();
    // Time has to pass before the win, or a clock set back to zero would go unnoticed.
    Skip(5);
    while (!game->HasWon())
        Tap("jigsaw_hint");
    const QString time = game->GetElapsedTime();
    const QColor reference = game->puzzle->background->color;

    Tap("quiz_show_statement");
    Tap("quiz_show_answers");
    EXPECT_EQ(game->GetElapsedTime(), time);
    EXPECT_EQ(game->puzzle->background->color, reference);
    EXPECT_EQ(Submit(), Verdict::True);
}

TEST_F(QuestionTest, APictureThatFailsOffersAnotherTryAndAWayOn)
{
    Play(Jigsaw("lost", R"("answerImg": "@/nowhere.png")"));
    Tap("quiz_show_answers");
    Tap("jigsaw_retry");
    See("jigsaw_failed");
    Shots("jigsaw-failed");
    // One entry comes from the first try and one from the retry.
    EXPECT_EQ(log.Count("Probably this is wrong external source"), 2);
    Tap("jigsaw_skip");
    EXPECT_EQ(AwaitVerdict(), Verdict::False);
}

TEST_F(QuestionTest, LeavingWhilePausedLetsTheTimeGoOn)
{
    Play(Jigsaw("first", R"("answerImg": "@/red.png")"));
    ShowAnswers();
    PressBack();
    See("jigsaw_resume");
    // The Clock is shared, so a pause that outlived the question would hold up whatever comes
    // next.
    Get<QuestionPuzzleHandler>()->Abandon();
    EXPECT_FALSE(Clock::Get().IsPaused() || IsShown("jigsaw_resume"));
}

} // namespace
