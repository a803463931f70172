/*
 * Drives the colouring and sketch tools through real input events and checks the camera, the
 * history and the pixels of the result. Every test starts with one question already playing and
 * opens a tool itself. Camera movements glide, so a test steps time forward before it reads the
 * camera. Results are compared with the untouched page to show that gestures meant for the camera
 * leave no paint.
 */
#include "DrawingTest.h"
#include "drawing/sketch_and_tint/GameManager.h"
#include "support/Controls.h"

#include <QTest>

using Sketch = Zult::SketchAndTint::Logic::GameManager;

namespace {

class Tools : public DrawingTest
{
protected:
    Tools() { Play(Question("page")); }

    void Hold(const QString& button, double seconds)
    {
        Press(PointOf(See(button)));
        Step(seconds);
        Release();
        Step(2);
    }
};

} // namespace

TEST_F(Tools, ColouringFillsUndoesAndAsksBeforeTheTrash)
{
    OpenTool("drawing_colour");
    EXPECT_FALSE(CanUndo());
    Tap(At(leftHalf));
    Tap("colour_blue");
    Tap(At(rightHalf));
    Tap("UndoButton");
    Tap("RedoButton");
    EXPECT_FALSE(See("RedoButton")->isEnabled());

    Tap("drawing_trash");
    See("NoButton");
    Shot("drawing-trash");
    PressBack();
    WaitUntilGone("TrashConfirmDialog");
    const QImage coloured = Result();
    EXPECT_EQ(ColorAt(coloured, leftHalf), red);
    EXPECT_EQ(ColorAt(coloured, rightHalf), blue);

    // The trash also takes what earlier visits left, in either tool.
    for (const char* tool : {"drawing_colour", "drawing_draw"}) {
        Tap("drawing_colour");
        Tap(At(leftHalf));
        Result();
        Tap(tool);
        Tap("drawing_trash");
        Tap("YesButton");
        WaitUntilGone("TrashConfirmDialog");
        EXPECT_FALSE(CanUndo());
        // QImage's comparison includes the pixel format, so the result is first brought to that of
        // TwoHalves.
        EXPECT_EQ(Result().convertToFormat(QImage::Format_ARGB32), TwoHalves()) << tool;
    }
}

TEST_F(Tools, TheColouringCameraStaysInsideThePictureAndItsGesturesNeverFill)
{
    OpenTool("drawing_colour");
    EXPECT_EQ(Camera().OrthographicSize(), 6);
    Pinch(At(leftHalf), 100, 200);
    Step(2);
    EXPECT_NEAR(Camera().OrthographicSize(), 5, 0.02);
    Render();
    EXPECT_FALSE(IsShown("Cursor")) << "fingers have none";
    Drag(At({0.1, 0.1}), At({0.9, 0.9}));
    Step(2);
    // The long drag is stopped at the picture's edge. Size 5 shows 10 units of height where size 6
    // shows 12, which leaves 1 unit to move up or down, and 4/3 sideways on a 4:3 page.
    EXPECT_NEAR(Camera().Position().x(), -4.0 / 3, 0.03);
    EXPECT_NEAR(Camera().Position().y(), -1, 0.02);
    EXPECT_FALSE(CanUndo());

    // The middle line now stands at 63 % of the view; a tap that wobbles is still a tap.
    Drag(At({0.57, 0.5}), At({0.57, 0.5}) - QPoint(4, 3));
    // Zooming runs at about 5 units a second, as the half second below shows (2 + 2.5 = 4.5). A
    // full second from size 5 would pass 2, so this also checks the lower limit.
    Hold("drawing_zoom_in", 1);
    EXPECT_EQ(Camera().OrthographicSize(), 2);
    Hold("drawing_zoom_out", 0.5);
    EXPECT_NEAR(Camera().OrthographicSize(), 4.5, 0.2);
    Tap("drawing_zoom_reset");
    Step(2);
    EXPECT_EQ(Camera().OrthographicSize(), 6);
    EXPECT_EQ(Camera().Position(), QPointF());
    EXPECT_EQ(ColorAt(Result(), leftHalf), red);
}

TEST_F(Tools, ASecondFingerTakesTheHandAndTheCaptureHoldsTheWholePicture)
{
    OpenTool("drawing_draw");
    static auto* const screen = QTest::createTouchDevice();
    // A touch sequence is sent when the temporary object is destroyed, so each statement below is
    // one event and must name every finger that is down.
    const auto touch = [&] { return QTest::touchEvent(window, screen); };
    touch().press(0, At({0.1, 0.1}));
    touch().move(0, At({0.3, 0.1}));
    Render();
    EXPECT_TRUE(IsShown("CursorZoomOutput"));
    touch().stationary(0).press(1, At({0.4, 0.1}));
    touch().release(0, At({0.3, 0.1})).release(1, At({0.4, 0.1}));
    EXPECT_FALSE(IsShown("CursorZoomOutput"));
    EXPECT_EQ(Get<Sketch>()->CurrentTool()->name, "hand");

    Pinch(At({0.5, 0.5}), 100, 400);
    Step(2);
    Press(At({0.5, 0.5}));
    MoveTo(At({0.5, 0.5}) - QPoint(100, 0));
    Release();
    Step(3);
    const double unitsPerPixel = 2 * Camera().OrthographicSize() / See("drawingArea")->height();
    // The 150 pixels are the 100 of the drag and 50 of glide. Pulling the picture to the left
    // moves the camera to the right, hence the positive x.
    EXPECT_NEAR(Camera().Position().x(), 150 * unitsPerPixel, 0.05)
        << "it glides by five times the last move";

    const QImage result = Result();
    EXPECT_EQ(result.size(), TwoHalves().size());
    EXPECT_EQ(ColorAt(result, {0.2, 0.1}), red);
    // The line lies at a tenth of the height, row 90. Everything from row 200 down must be
    // untouched, so neither the pinch nor the pan has drawn.
    EXPECT_EQ(result.copy(0, 200, 1200, 700).convertToFormat(QImage::Format_ARGB32),
              TwoHalves().copy(0, 200, 1200, 700));

    Tap("drawing_draw");
    EXPECT_NEAR(Camera().OrthographicSize(), 4, 0.02);
    EXPECT_FALSE(CanUndo());
}

TEST_F(Tools, AMouseZoomsWithItsWheelAndPansWithItsRightButtonWhateverTheTool)
{
    OpenTool("drawing_draw");
    const QPoint middle = At({0.5, 0.5});
    QWheelEvent wheel(middle, window->mapToGlobal(middle), {}, {0, 10 * 120}, {}, {}, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(window, &wheel);
    Step(2);
    EXPECT_EQ(Camera().OrthographicSize(), 5);

    QTest::mousePress(window, Qt::RightButton, {}, middle);
    QTest::mouseMove(window, middle - QPoint(0, 300));
    QTest::mouseRelease(window, Qt::RightButton, {}, middle - QPoint(0, 300));
    Step(3);
    // The view is 10 units high on a picture of 14, so from the centre it can move down by 2 units
    // at most, however long the drag.
    EXPECT_EQ(Camera().Position(), QPointF(0, 2));
    EXPECT_FALSE(CanUndo());

    // The view's top edge is now 4 units down the picture's 14, and its middle 9.
    Tap(At({0.25, 0.5}));
    Step(2);
    EXPECT_TRUE(IsShown("Cursor"));
    // The view shows 5/7 of the picture's height, so a quarter of the view left of its centre is
    // 0.25 × 5/7 of the picture, which gives x = 0.32.
    EXPECT_EQ(ColorAt(Result(), {0.5 - 0.25 * 5 / 7, 9.0 / 14}), red);
}

TEST_F(Tools, TheChosenPlaceIsSharedByAllToolsAndATapLeavesADotOnlyWithRoundEdges)
{
    OpenTool("drawing_draw");
    const Sketch& game = *Get<Sketch>();
    Tap("tool_texture");
    Tap(At(leftHalf));
    EXPECT_FALSE(CanUndo());

    Tap("tool_stamp");
    Tap("thickness_thin");
    EXPECT_EQ(game.CurrentThickness(), Sketch::Thicknesses()[1]);
    Tap("picture_butterfly");
    Tap("tool_brush");
    // The butterfly was picked among the stamps, yet the brush now has blue: the tools share the
    // place in the row, not the content.
    EXPECT_EQ(game.CurrentToolContent()->name, "colour_blue");
    Tap("thickness_thick");
    Tap(At(leftHalf));
    Tap("tool_rainbow");
    EXPECT_EQ(game.CurrentToolContent(), game.CurrentTool()->contents.last());

    const QImage result = Result();
    // On 900 rows the two offsets are 22.5 and 32.4 pixels, so the dot's radius must lie between
    // them.
    EXPECT_EQ(ColorAt(result, leftHalf + QPointF(0, 0.025)), blue);
    EXPECT_EQ(ColorAt(result, leftHalf + QPointF(0, 0.036)), white);
}

TEST_F(Tools, EveryControlOfBothToolsIsBigEnoughForAChildAndClearOfTheOthers)
{
    Resize({1280, 800});
    OpenTool("drawing_colour");
    ExpectChildSizedControls(See("colouringScreen"), "colouring");

    Tap("drawing_draw");
    // The tools are tapped one by one, since the controls on the screen depend on the open tool.
    for (const QVariant& tool : Get<Sketch>()->Tools()) {
        const QString name = tool.value<Zult::SketchAndTint::Logic::Tool*>()->name;
        Tap("tool_" + name);
        ExpectChildSizedControls(See("sketchScreen"), name);
    }
}
