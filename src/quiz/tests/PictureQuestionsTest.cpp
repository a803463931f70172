/*
 * Plays the two kinds of picture question, "click" with one picture and "differences" with two, by
 * tapping grid cells. Each test builds its questions as JSON, waits for the pictures, and then
 * compares the marks, the verdict and the feedback with the right cells.
 */
#include "quiz/questions/picture/APictureGridHandler.h"
#include "quiz/tests/QuizTest.h"

namespace {

class PictureQuestions : public QuizTest
{
protected:
    PictureQuestions() { ShowScene({{"click", "ClickQuestion"}, {"differences", "DifferencesQuestion"}}); }

    static QString Question(const QString& type, const QString& cells, const QString& gridSize = "3x3",
                            int time = 0)
    {
        // The id is the type, so two questions of one type share an id; the tests here do not tell
        // them apart by it.
        return QString(R"({"id_question": "%1", "type": "%1", "time": %4, "answer": {"gridAnswer": [%2],
                           "gridSize": "%3", "answerImg": "@/red.png", "compareImg": "@/blue.jpg"}})")
            .arg(type, cells, gridSize)
            .arg(time);
    }

    void ShowPictures()
    {
        ShowAnswers();
        // Pictures are loaded in the background, and the cells are tapped only once that is done.
        WaitForBackgroundWork();
    }

    APictureGridHandler* Handler() const
    {
        return qobject_cast<APictureGridHandler*>(controller->CurrentQuestionHandler());
    }
};

} // namespace

TEST_F(PictureQuestions, OnlyExactlyTheRightCellsAreRight)
{
    const QString sorry = "Dommage ! Tu as fait des erreurs.";
    const struct {
        QString type, cells;
        QList<int> taps;
        QString said;
    } cases[] = {
        {"click", "0, 4", {4, 1, 0, 1}, "Bravo ! Tu as trouvé."},
        {"click", "0, 4", {0}, sorry},
        {"click", "0, 4", {0, 4, 5}, sorry},
        {"click", "", {}, sorry},
        {"differences", "", {}, "Bravo ! Tu as trouvé la différence."},
        {"differences", "2, 2, 9, -1, 8", {2, 8}, "Bravo ! Tu as trouvé les 2 différences."},
    };
    // This one is left out for its grid size, so the first question played is already the first
    // case.
    QStringList questions{Question("click", "0", "7x7")};
    for (const auto& each : cases)
        questions << Question(each.type, each.cells);
    Play(questions.join(','));
    EXPECT_TRUE(log.Has(R"(left out: "7x7" is no grid size)"));

    for (const auto& [type, cells, taps, said] : cases) {
        SCOPED_TRACE((type + " " + cells).toStdString());
        ShowPictures();
        // Numbers outside 0 to 8 and repeats are ignored in a 3x3 grid: "2, 2, 9, -1, 8" leaves
        // the two cells 2 and 8.
        for (const int cell : taps)
            Tap((type == "click" ? "picture:" : "right:") + QString::number(cell));
        EXPECT_EQ(Submit(), said == sorry ? Verdict::False : Verdict::True);
        EXPECT_EQ(Handler()->CurrentFeedbackData.feedbackText, said);
        Tap("next");
    }
}

TEST_F(PictureQuestions, EachQuestionHasOneHintAndATimeOutMarksAndFilesNothing)
{
    Play(Question("click", "4, 0, 7", "3x3", 20) + ',' + Question("click", "3"));
    ShowPictures();
    Tap("picture:0");
    Tap("picture:1");
    Tap("picture_hint");
    // The first hint marked 4, the first right cell in the list; the second tap must not go on to
    // 7.
    Tap("picture_hint");
    EXPECT_TRUE(IsShown("selected:picture:4"));
    EXPECT_FALSE(IsShown("selected:picture:7"));
    EXPECT_FALSE(See("picture_hint")->isEnabled());

    Skip(20);
    Step(0.5);
    // Cell 1 was tapped and is wrong, but a time-out shows no marks.
    EXPECT_FALSE(IsShown("wrong:picture:1"));
    EXPECT_EQ(AwaitVerdict(), Verdict::False);
    EXPECT_THAT(Answers(), testing::IsEmpty());

    Tap("next");
    ShowPictures();
    Tap("picture_hint");
    // The new question has its own hint, and its one right cell is enough for a true verdict.
    EXPECT_EQ(Submit(), Verdict::True);
}

TEST_F(PictureQuestions, BothPicturesZoomInStepAndAnErrorBringsThemBack)
{
    Play(Question("differences", "4"));
    ShowPictures();
    const double leftWidth = See("left:4")->width();
    const double rightWidth = See("right:4")->width();
    const QPoint centre = PointOf(See("left:4"));

    Pinch(centre, 60, 200);
    const double factor = Handler()->Zoom()->Factor();
    EXPECT_GT(factor, 1.5);
    // The right picture grows by the same factor although the fingers were on the left one.
    EXPECT_NEAR(See("right:4")->width(), factor * rightWidth, 1);
    EXPECT_LT((PointOf(See("left:4")) - centre).manhattanLength(), 10) << "it zooms about the fingers";

    // A drag stops at the picture's edge, and neither gesture selects anything.
    Drag(centre, centre + QPoint(800, 300), 20);
    // The drag is long enough to overshoot, so the zoomed view ends exactly at the top left
    // corner.
    EXPECT_EQ(Handler()->Zoom()->Corner(), QPointF());
    EXPECT_FALSE(Handler()->Marks().contains(int(APictureGridHandler::Selected)));

    // A tap on one picture marks the same cell in both.
    Tap("left:0");
    EXPECT_TRUE(IsShown("selected:right:0"));
    Tap("quiz_submit");
    EXPECT_TRUE(IsShown("wrong:left:0") && IsShown("wrong:right:0"));
    // The wrong answer has reset the zoom, so the cell has its first width again.
    EXPECT_EQ(Find("left:4")->width(), leftWidth);
}
