/*
 * Checks that the stage shows the logo scene first and then moves on, and that the converters for
 * stored colours and star counts answer odd input with a fallback value.
 */
#include "drawing/sketch_and_tint/CommonUtil.h"
#include "platform/SceneStage.h"
#include "support/UiTest.h"

using namespace Zult::SketchAndTint::Utility;

using SketchHelpers = UiTest;

TEST_F(SketchHelpers, TheLogoGivesWayToTheNextSceneAfterFiveSeconds)
{
    const auto shows = [](const char* scene) { return SceneStage::Current()->ActiveScene() == scene; };
    Load(TEST_FOLDER "/scenes/Stage.qml");
    ASSERT_TRUE(WaitFor([&] { return shows("Logo"); }));
    Step(4.5);
    EXPECT_TRUE(shows("Logo"));
    EXPECT_TRUE(WaitFor([&] { return shows("Album"); }));
}

TEST_F(SketchHelpers, StoredValuesOutOfRangeAreHarmless)
{
    // The parts run from 0 to 1 with alpha last: 0.2 × 255 is 51, which is 0x33 for green.
    EXPECT_EQ(CommonUtil::StringRGBAToColor("1,0.2,0,1").rgba(), 0xFFFF3300);
    EXPECT_EQ(CommonUtil::StringRGBAToColor(""), Colors::transparent);
    EXPECT_EQ(CommonUtil::IntNumberToShapeStarsNumberEnum(3), StarsNumber::THREE);
    EXPECT_EQ(CommonUtil::IntNumberToShapeStarsNumberEnum(4), StarsNumber::ZERO);
    EXPECT_EQ(CommonUtil::ShapeStarsNumberEnumToIntNumber(StarsNumber(4)), -1);
}
