/*
 * Loads small QML scenes, sets an effect or a camera going by a call, a tap or a change of
 * visibility, and moves the clock with Step. What counts is the state of the items afterwards:
 * scale, position, rotation, enabled state or the pixels of a screenshot. Each expectation belongs
 * to the moment its Step calls add up to, so a changed duration or an extra Step shifts the ones
 * that follow. The slide test also sets the time scale of the shared Clock, which decides whether
 * the slide moves at all.
 */
#include "support/UiTest.h"
#include "ui/camera/ScrollCamera.h"
#include "ui/camera/ZoomCamera.h"
#include "ui/effects/UIMultiplePopupEffect.h"
#include "ui/effects/UIMultipleSlideEffect.h"

#include <QTest>

namespace {

struct EffectsTest : UiTest {
    QQuickItem* Item(const QString& name) const { return Get<QQuickItem>(name); }
};

TEST_F(EffectsTest, PopUpsOvershootInTurnAndStartAgainFromNothing)
{
    LoadQml(R"(Item {
        Item { objectName: "first"; scale: 0.8; UIPopupEffect { id: first; objectName: "effect"; maxSize: 1.5 } }
        Item { objectName: "second"; UIPopupEffect { id: second } }
        Item { objectName: "returning"; UIPopupEffect { showOnEnable: true } }
        UIMultiplePopupEffect { showOnStart: true; popupEffects: [first, second] }
    })");
    Step(0.25);
    // At 0.25 s the first item is at its maxSize, before it settles back.
    EXPECT_NEAR(Item("first")->scale(), 1.5, 0.01);
    Step(0.65);
    // At 0.9 s it rests at 0.8, the scale declared in the scene and not 1, while the second has
    // waited for its turn at 0.
    EXPECT_EQ(Item("first")->scale(), 0.8);
    EXPECT_EQ(Item("second")->scale(), 0);
    Step(1);
    EXPECT_EQ(Item("second")->scale(), 1);

    // Hide shrinks "first" during the same 0.9 s in which "returning" grows. It ends at scale 0
    // yet still counts as shown, because the effect leaves visibility alone.
    Get<UIPopupEffect>("effect")->Hide();
    Item("returning")->setVisible(false);
    Item("returning")->setVisible(true);
    // There is no Step since the item became visible again, so the restart from 0 has to be
    // immediate.
    EXPECT_EQ(Item("returning")->scale(), 0);
    Step(0.9);
    EXPECT_EQ(Item("returning")->scale(), 1);
    EXPECT_EQ(Item("first")->scale(), 0);
    EXPECT_TRUE(IsShown("first"));
}

TEST_F(EffectsTest, ASlideGoesAndComesBackOnGameTime)
{
    LoadQml(R"(Item {
        Item { objectName: "slid"; x: 10; UISlideEffect { id: slide; targetPos: Qt.point(200, 50) } }
        UIMultipleSlideEffect { slideEffects: [slide] }
    })");
    auto* slides = Get<UIMultipleSlideEffect>();
    // With game time stopped, 0.3 s must not move the slide; the same 0.3 s at scale 1 takes it
    // all the way.
    Clock::Get().SetTimeScale(0);
    slides->Show();
    Step(0.3);
    EXPECT_EQ(Item("slid")->position(), QPointF(10, 0));
    Clock::Get().SetTimeScale(1);
    Step(0.3);
    EXPECT_EQ(Item("slid")->position(), QPointF(200, 50));
    slides->Hide();
    Step(0.05);
    EXPECT_LT(Item("slid")->x(), 200);
    // Hiding the item in the middle of its return puts it back at its starting place at once,
    // without another Step.
    Item("slid")->setVisible(false);
    EXPECT_EQ(Item("slid")->position(), QPointF(10, 0));
}

TEST_F(EffectsTest, ThePointerPulsesAndTiltsUntilAPress)
{
    LoadQml(R"(Item {
        TiltedItem { objectName: "item"; x: 1080; y: 300; width: 200; height: 200; UIResizer { newSize: 2; pingpong: true } }
    })");
    // The item covers x 1080 to 1280 and y 300 to 500, so the pointer, 20 further left at (1259,
    // 400), is 79 to the right of its centre and level with it.
    const QPoint atTheSide(1279, 400);
    QTest::mouseMove(window, atTheSide - QPoint(20, 0));
    Step(0.2);
    // Samples at 0.2, 0.45 and 0.7 s fall near the turning points of the pulse: large, normal,
    // large.
    for (const double scale : {2, 1, 2}) {
        EXPECT_NEAR(Item("item")->scale(), scale, 0.1);
        Step(0.25);
    }
    Tap(atTheSide - QPoint(20, 0));
    Step(2);
    EXPECT_EQ(Item("item")->scale(), 1);
    const auto* tilt = Item("item")->property("tilt").value<QObject*>();
    EXPECT_NEAR(tilt->property("angles").toPointF().y(), -8.7, 0.1);
    // The clock rests only if the pulse has really ended; the tilt stays because the pointer has
    // not moved away.
    EXPECT_TRUE(Clock::Get().IsResting());
}

TEST_F(EffectsTest, AClipBlocksItsButtonsAndAStateReportsItself)
{
    auto* page = LoadQml(R"(Item {
        property bool playing: status.playing
        Item { id: panel; NumberAnimation { objectName: "open"; target: panel; property: "x"; to: 90; duration: 300 } }
        SlidePanels { id: panels; animation: panel; firstBtn: one; secondBtn: two }
        CheckAnimationStatus { id: status; stateName: "dance" }
        Button { id: one; text: "one"; onClicked: panels.PlayAnimation("open") }
        Button { id: two; y: 100; text: "two"; onClicked: panels.PlayAnimation("missing") }
    })");
    // A clip that does not exist must not leave the buttons blocked, or the tap on "one" would
    // start nothing.
    Tap("two");
    Tap("one");
    // The clip lasts 300 ms: 0.1 s falls inside it and 0.5 s after it.
    Step(0.1);
    EXPECT_FALSE(Find("one")->isEnabled() || Find("two")->isEnabled());
    Step(0.4);
    EXPECT_TRUE(Find("one")->isEnabled() && Find("two")->isEnabled());

    for (const QString state : {"dance", ""}) {
        page->setState(state);
        EXPECT_EQ(page->property("playing"), state == "dance");
    }
}

TEST_F(EffectsTest, FadedEndsCutWhatCrossesThemAndFadeItOutAtBothEnds)
{
    LoadQml(R"(Rectangle {
        color: "black"
        FadedEnds {
            x: 100; y: 100; width: 400; height: 50; fade: 100
            Rectangle { x: -50; width: 600; height: 80; color: "white" }
        }
    })");
    const QImage screen = Shot("faded-ends");
    // The scene is black and white, so the red channel alone gives the brightness. The default y
    // of 120 lies inside the strip, which runs from 100 to 150.
    const auto grey = [&](int x, int y = 120) { return screen.pixelColor(x, y).red(); };
    EXPECT_EQ(grey(300), 255);
    // The white child reaches down to y 180, so at 165 only the clipping can make the screen
    // black.
    EXPECT_EQ(grey(300, 165), 0) << "cut at the bottom";
    for (const int outside : {70, 530})
        EXPECT_EQ(grey(outside), 0) << outside;
    for (const int end : {101, 498})
        EXPECT_LT(grey(end), 20) << end;
    // The fade is 100 wide, so 50 in from either end, at 150 and 450, the white is at about half
    // strength.
    for (const int half : {150, 450})
        EXPECT_NEAR(grey(half), 128, 30) << half;
    EXPECT_LT(grey(120), grey(150));
}

TEST_F(EffectsTest, CreditsStartAgainOnceTheyHaveLeftTheScreen)
{
    LoadQml(R"(Item {
        id: screen
        Item {
            id: text; objectName: "text"; y: 100; width: 50; height: 50
            Credit { cameraCredit: screen; rectTransform: text; speed: 100 }
            UISpinner { spinner: wheel }
        }
        Item { id: wheel; objectName: "wheel" }
    })");
    Step(1);
    EXPECT_NEAR(Item("text")->y(), 0, 4);
    EXPECT_NEAR(Item("wheel")->rotation(), -180, 4);
    // The text needs 0.5 s to go from 0 to -50, where its 50 of height has left the screen. It
    // starts again at 100, and the remaining 0.2 s at speed 100 brings it to 80.
    Step(0.7);
    EXPECT_NEAR(Item("text")->y(), 80, 4);
}

TEST_F(EffectsTest, CamerasPanAndZoomAndTheirFollowersKeepUp)
{
    LoadQml(R"(Item {
        WorldCamera { id: camera; world: world; position: Qt.point(1, 0) }
        ScrollCamera {}
        ZoomCamera {}
        DrawingCameraSync { camFill: camera; camPaint: camera }
        Item {
            id: world
            Item { id: tree; x: 5; y: 1 }
            Item { objectName: "sky"; ParallaxBackground { cameraPosition: camera.position; parallaxEffectMultiplier: Qt.point(0.5, 0) } }
            Item { objectName: "grass"; ParallaxBackground { cameraPosition: camera.position; infiniteHorizontal: true; textureUnitSize: Qt.size(1.5, 1) } }
        }
        Item { objectName: "marker"; UIWorldPosition { target: tree; offset: Qt.point(0, -1) } }
    })");
    Get<ScrollCamera>()->OnScroll(-2);
    EXPECT_EQ(Get<WorldCamera>()->Position(), QPointF(4, 0));
    // The camera went from x 1 to 4. The sky follows by half of that, 1.5, and the grass ends two
    // texture widths of 1.5 along.
    EXPECT_EQ(Item("sky")->x(), 1.5);
    EXPECT_EQ(Item("grass")->x(), 3);
    Step();
    // The tree is one unit to the right of the camera, and the offset cancels its y of 1, so the
    // marker is 80 right of the middle at half height. Two zooms in double that distance to 160.
    EXPECT_EQ(Item("marker")->position(), QPointF(720, 400));

    Get<ZoomCamera>()->ZoomIn();
    Get<ZoomCamera>()->ZoomIn();
    Step();
    EXPECT_EQ(Item("marker")->position(), QPointF(800, 400));
    Get<ZoomCamera>()->ZoomOut();
    Get<ScrollCamera>()->OnScroll(1);
    Step();
    EXPECT_EQ(Item("marker")->position(), QPointF(960, 400));

    LoadQml("Item { ZoomCamera {} }");
    Get<ZoomCamera>()->ZoomIn();
    EXPECT_TRUE(log.Has("Camera not find in scene"));
}

} // namespace
