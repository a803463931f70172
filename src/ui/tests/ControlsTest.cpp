#include "localisation/LanguageManager.h"
#include "support/UiTest.h"

namespace {

using ControlsTest = UiTest;

TEST_F(ControlsTest, ADisabledOrCoveredButtonCannotBePressed)
{
    auto* page = Load(TEST_FOLDER "/Catalogue.qml");
    Tap("cancel");
    Tap("next");
    See("ok");
    Shot("dialog");
    Tap("back");
    EXPECT_EQ(page->property("taps"), 0);

    Tap("ok");
    WaitUntilGone("ok");
    Tap("back");
    EXPECT_EQ(page->property("taps"), 1);
}

TEST_F(ControlsTest, InputsTakeRealEvents)
{
    auto* page = Load(TEST_FOLDER "/Catalogue.qml");
    Tap("toggle");
    EXPECT_EQ(Find("toggle")->property("checked"), true);
    const auto* slider = See("volume");
    Drag(PointOf(slider, {0.05, 0.5}), PointOf(slider));
    EXPECT_NEAR(slider->property("value").toDouble(), 0.5, 0.02);
    Shots("catalogue");

    Type("password", "סוד");
    const auto shown = [&] { return Find("password")->property("displayText").toString(); };
    EXPECT_EQ(shown(), "•••");
    Tap("show_password");
    EXPECT_EQ(shown(), "סוד");
    page->setVisible(false);
    page->setVisible(true);
    EXPECT_EQ(shown(), "•••");

    Tap("language");
    Shot("drop-down");
    Tap("עברית");
    EXPECT_TRUE(LanguageManager::Get().IsRightToLeft());
    EXPECT_GT(PointOf(See("back")).x(), window->width() / 2);
}

} // namespace
