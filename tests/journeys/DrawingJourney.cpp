/*
 * Plays a drawing quiz from start to reward: fills a fish by taps, draws and stamps over it, saves
 * and submits it, then fills two more pages. Places are given as shares of the drawing area, so
 * one point serves for a tap, a pixel on screen and a pixel of the saved file. The steps build on
 * one another: the colours expected in the saved picture are what is left after every fill, stroke
 * and undo before it.
 */
#include "Journey.h"

#include "accounts/Session.h"

namespace {

// Written as 0xAARRGGBB with full alpha, the form QImage::pixel returns, because the checks
// compare whole values: a blended edge pixel matches none of them.
constexpr QRgb white = 0xFFFFFFFF, orange = 0xFFFF8A2B, sky = 0xFF7FD4FF, purple = 0xFF8E4FE0;
// Places of the demo's fish, as shares of its page.
constexpr QPointF air{0.5, 0.04}, water{0.6, 0.79}, head{0.33, 0.53}, sand{0.4, 0.95};

class DrawingJourney : public Journey
{
protected:
    QPoint At(QPointF at) { return PointOf(See("drawingArea"), at); }

    void OpenColouring()
    {
        Tap("quiz_show_answers");
        // The button can be on screen before it takes taps, so the wait is for its enabled state.
        ASSERT_TRUE(WaitFor([&] { return See("drawing_colour")->isEnabled(); }));
        Step(0.5);
        Tap("drawing_colour");
    }

    void Dab(const QString& choice, const QList<QPointF>& places)
    {
        // One choice holds for all the places that follow.
        Tap(choice);
        for (const QPointF place : places)
            Tap(At(place));
    }

    /// Presses, and follows a wave without lifting.
    void BeginWave(QPointF from, QPointF to, double height, double turns)
    {
        const QQuickItem* area = See("drawingArea");
        Press(PointOf(area, from));
        for (int step = 1; step <= 30; ++step) {
            const double share = step / 30.0;
            // Screen y grows downwards, hence the minus. From {0.06, 0.2} to {0.4, 0.2} with
            // height 0.04 and 1.5 turns, step 5 has share 1/6, a sine of 1, and so y = 0.16. Whole
            // and half turns end exactly at `to`.
            const QPointF rise(0, -height * std::sin(share * turns * 2 * M_PI));
            MoveTo(PointOf(area, QLineF(from, to).pointAt(share) + rise), 1);
            Step(0.05);
        }
    }

    void Wave(const QStringList& choices, QPointF from, QPointF to, double height, double turns)
    {
        for (const QString& choice : choices)
            Tap(choice);
        BeginWave(from, to, height, turns);
        Release();
    }
};

// Shares must stay below 1: on a picture 1000 wide, 0.25 reads column 250, but 1 would read column
// 1000, past the last.
QRgb ColorAt(const QImage& picture, QPointF at)
{
    return picture.pixel(int(at.x() * picture.width()), int(at.y() * picture.height()));
}

} // namespace

TEST_F(DrawingJourney, AFishIsColouredDrawnOverSavedAndSubmitted)
{
    StartPlaying();
    GoToPlace("home");
    // The class's label is read from the database, so the path holds whatever name it bears there.
    OpenTiles({cloud.Read("Classrooms/maison")["name"].ToText(), "L'atelier de dessin", "Mes coloriages"});
    Tap("quiz_start");

    OpenColouring();
    Dab("colour_sky", {water});
    Dab("colour_orange", {head, {0.56, 0.42}, {0.77, 0.49}});
    Dab("colour_yellow", {{0.45, 0.38}, {0.65, 0.49}, {0.5, 0.25}, {0.52, 0.72}, sand});
    Dab("colour_green", {{0.085, 0.75}, {0.165, 0.79}, {0.91, 0.78}});
    // Undone at once: white at `air` in the saved picture depends on it.
    Dab("colour_red", {air});
    Tap("UndoButton");
    Step(1);
    Shots("drawing-colouring");
    Tap("drawing_trash");
    See("NoButton");
    Shots("drawing-trash");
    Tap("NoButton");
    WaitUntilGone("NoButton");

    Tap("drawing_draw");
    Wave({"tool_rainbow"}, {0.06, 0.2}, {0.4, 0.2}, 0.04, 1.5);
    Wave({"tool_texture", "picture_star"}, {0.24, 0.83}, {0.8, 0.83}, 0.02, 2);
    Wave({"tool_drips", "colour_pink"}, {0.64, 0.17}, {0.95, 0.2}, 0.015, 1);
    Wave({"tool_pencil", "colour_blue"}, {0.05, 0.35}, {0.2, 0.45}, 0.04, 3);
    // A flat stroke right through `air`, undone next, so that the same white pixel also vouches
    // for the undo of a stroke.
    Wave({"tool_brush", "colour_black"}, {0.1, air.y()}, {0.9, air.y()}, 0, 0);
    Tap("UndoButton");
    Tap("tool_fill");
    Dab("colour_purple", {head});
    Tap("tool_stamp");
    Dab("picture_turtle", {{0.74, 0.73}});
    Dab("picture_dolphin", {{0.9, 0.5}});
    Step(2);
    Shots("drawing-stamps");
    Tap("tool_brush");
    Tap("colour_orange");
    // The finger stays down until both pictures are taken, so the colour check sees a stroke still
    // in progress. Its point, 0.25, is halfway along.
    BeginWave({0.2, 0.94}, {0.3, 0.94}, 0, 0);
    Shot("drawing-magnifier");
    const QImage onScreen = window->grabWindow();
    Release();
    EXPECT_EQ(onScreen.pixel(At({0.25, 0.94})), orange) << "the paint follows the finger";

    PressBack();
    Tap("drawing_save");
    See("L'image est dans la gallerie !");
    Step(3);
    Shots("drawing-preview");
    const auto files = QDir(platform->folders().pictures + "/Pavira").entryInfoList(QDir::Files);
    // Stops the test here when nothing was saved, as first() needs an entry.
    ASSERT_EQ(files.size(), 1);
    const QImage saved(files.first().filePath());
    EXPECT_EQ(ColorAt(saved, air), white);
    EXPECT_EQ(ColorAt(saved, water), sky);
    EXPECT_EQ(ColorAt(saved, head), purple);
    EXPECT_EQ(ColorAt(saved, {0.25, 0.94}), orange);
    EXPECT_NE(ColorAt(saved, {0.9, 0.49}), sky) << "the dolphin";

    const int money = Session::player->Money;
    Tap("quiz_submit");
    See("C'est le plus beau poisson de l'océan !");
    EXPECT_TRUE(WaitFor([&] { return Session::player->Money == money + 20; }));
    // Gives an empty list until the record exists, which lets the wait below poll it.
    const auto answers = [&] {
        for (const DocumentSnapshot& score : cloud.List("StudentAnswers")) {
            if (score["gameId"] == "atelier-coloriages")
                return cloud.List("StudentAnswers/" + score.id + "/Answers");
        }
        return QuerySnapshot();
    };
    ASSERT_TRUE(WaitFor([&] { return answers().size() == 1; }));
    EXPECT_EQ(answers().first()["questionId"], "poisson");

    // The other two pages fill as cleanly: the sky stays out of the middle.
    for (const QString page : {"butterfly", "house"}) {
        SCOPED_TRACE(page.toStdString());
        Tap("next");
        OpenColouring();
        Dab("colour_sky", {{0.4, 0.02}});
        Step(1);
        const QImage screen = Shot("drawing-" + page);
        // The tap was at 0.4 and the check is at 0.6, so the fill must have spread.
        EXPECT_EQ(screen.pixel(At({0.6, 0.02})), sky);
        EXPECT_NE(screen.pixel(At({0.42, 0.45})), sky);
        Pinch(At({0.5, 0.5}), 100, 450);
        Step(2);
        Shot("drawing-" + page + "-zoomed");
        Tap("quiz_submit");
        See("explanation");
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}
