/*
 * Drives a MenuCameraController in a loaded scene with simulated drags and stepped time, and
 * checks where the camera ends up. The fixture loads the scene before it fetches the controller,
 * and each test then reads the position through that pointer.
 */
#include "shell/menu/MenuCameraController.h"
#include "support/UiTest.h"

namespace {

class MenuCamera : public UiTest
{
protected:
    MenuCamera()
    {
        Load(TEST_FOLDER "/Camera.qml");
        camera = Get<MenuCameraController>();
    }
    float X() const { return camera->Position().x(); }

    MenuCameraController* camera;
};

TEST_F(MenuCamera, TheGrabbedPointStaysUnderTheFingerUnlessSomethingCoversIt)
{
    // The finger goes 200 left, so the camera goes 600 - 400 = 200 right; the 100 downwards leaves
    // y at 0.
    Drag({600, 100}, {400, 200});
    EXPECT_EQ(camera->Position(), QVector3D(200, 0, 0));

    Drag(PointOf(See("cover")), {900, 400});
    camera->SetEnabled(false);
    Drag({600, 100}, {800, 100});
    EXPECT_EQ(X(), 200);
}

TEST_F(MenuCamera, AnEdgeInViewStopsDragsAndGlidesButNotTheWayBack)
{
    Drag({100, 100}, {1100, 100}, 50);
    EXPECT_NEAR(X(), -370, 11);
    // Only these 100 count, -370 + 100 = -270: the distance dragged beyond the edge is not owed
    // back.
    Drag({600, 100}, {500, 100});
    EXPECT_NEAR(X(), -270, 11);

    camera->SetCameraPosX(5000);
    Step(7);
    EXPECT_NEAR(X(), 360, 2);
    EXPECT_FALSE(camera->IsGliding());
}

TEST_F(MenuCamera, AGlideKeepsItsTimeWhileTheControllerIsOff)
{
    camera->SetCameraPos("w", 300);
    camera->SetCameraPosX(1e-6);
    EXPECT_FALSE(camera->IsGliding());

    camera->SetCameraPos("y", 300);
    Step(1);
    camera->SetEnabled(false);
    Step(1);
    EXPECT_NEAR(camera->Position().y(), 100, 2);
    camera->SetEnabled(true);
    // The second spent off counts at once: two seconds at about 100 each, plus this short step,
    // give 202.
    Step();
    EXPECT_NEAR(camera->Position().y(), 202, 2);
    Step(2);
    EXPECT_EQ(camera->Position(), QVector3D(0, 300, 0));
}

} // namespace
