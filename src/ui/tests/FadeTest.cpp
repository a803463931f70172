/*
 * Checks what fades in, fades out or closes by itself: panels, a transition between two panels, a
 * blur and the loading bar. Step moves the clock to a point inside a fade, and opacity or
 * visibility is read there, so the expected numbers depend on all the steps before them. The
 * loading bar depends on its holders instead of on time.
 */
#include "platform/Culture.h"
#include "support/UiTest.h"
#include "ui/LoadingBar.h"
#include "ui/effects/Blur.h"
#include "ui/effects/TransitionEffect.h"
#include "ui/effects/UIAlpha.h"

namespace {

using FadeTest = UiTest;

TEST_F(FadeTest, APanelFadesFromWhereItIsOnGameTime)
{
    auto* panel = LoadQml("Panel {}");
    auto* fade = Get<FadeEffect>();
    fade->Show(false);
    EXPECT_FALSE(panel->isVisible());

    fade->Show(true);
    Step(0.25);
    EXPECT_NEAR(panel->opacity(), 0.5, 0.02);
    fade->Show(false);
    // A fade takes half a second from whatever opacity it starts at: hiding from 0.5, it has
    // reached 0.25 after 0.25 s.
    Step(0.25);
    Clock::Get().SetTimeScale(0);
    Step(1);
    EXPECT_NEAR(panel->opacity(), 0.25, 0.02);
    Clock::Get().SetTimeScale(1);
    Step(0.3);
    EXPECT_FALSE(panel->isVisible());

    // Told to hide again on its way out, as a back key pressed twice does, it goes at the same pace.
    fade->Show(true);
    Step(0.6);
    fade->Show(false);
    for (int again = 0; again < 2; ++again) {
        Step(0.2);
        fade->Show(false);
    }
    // This makes 0.55 s since the first call to hide. Had the calls at 0.2 and 0.4 s each begun a
    // new half second, the panel would still be visible.
    Step(0.15);
    EXPECT_FALSE(panel->isVisible());

    fade->StartBlink();
    Step(0.5);
    EXPECT_NEAR(panel->opacity(), 1, 0.02);
    Step(0.55);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(FadeTest, ATransitionOverlapsItsPanelsAndAHiddenParentEndsAFade)
{
    auto* root = LoadQml(R"(Item {
        Panel { id: a; objectName: "a"; visible: true }
        Panel { id: b; objectName: "b"; fade.showOnEnable: true }
        TransitionEffect { currentPanel: a.fade; nextPanel: b.fade }
    })");
    Get<TransitionEffect>()->Switch();
    Step(0.15);
    EXPECT_FALSE(IsShown("b"));
    Step(0.15);
    EXPECT_TRUE(IsShown("a"));
    // The next panel starts about 0.2 s after the switch, so at 0.3 s it is 0.1 s into its half
    // second.
    EXPECT_NEAR(Find("b")->opacity(), 0.2, 0.02);

    root->setVisible(false);
    root->setVisible(true);
    Step(0.6);
    EXPECT_FALSE(IsShown("a"));
    EXPECT_EQ(Find("b")->opacity(), 1);
}

TEST_F(FadeTest, BlurTakesFortyOneStepsEachWay)
{
    auto* root =
        LoadQml("Rectangle { color: 'red'; Item { id: p; visible: false } Blur { panel: p } UIAlpha {} }");
    auto* blur = Get<Blur>();
    blur->Show();
    Step(40 * Clock::frameTime);
    // The size runs past 2 by one increment of 0.05, and the 41st frame sets it to exactly 2.
    EXPECT_NEAR(blur->Size(), 2.05, 1e-6);
    Step();
    EXPECT_EQ(blur->Size(), 2);

    blur->Hide();
    Step(40 * Clock::frameTime);
    EXPECT_TRUE(blur->panel->isVisible());
    Step();
    EXPECT_EQ(blur->Size(), 0);
    EXPECT_FALSE(blur->panel->isVisible());

    blur->Show();
    Skip(1);
    Step();
    EXPECT_EQ(blur->Size(), 2) << "dropped frames are made up for";

    Get<UIAlpha>()->Alpha(0.2);
    // An alpha of 0.2 is 51 of 255, or 33 in hexadecimal; the red is untouched.
    EXPECT_EQ(root->property("color").value<QColor>().name(QColor::HexArgb), "#33ff0000");
}

TEST_F(FadeTest, TheLoadingBarRoundsClampsAndClosesWithItsLastHolder)
{
    auto* view = LoadQml("LoadingBarView {}");
    auto* bar = Get<LoadingBar>();
    auto first = bar->Hold();
    auto second = bar->Hold();
    See("0 %");

    // Both 0.125 and 0.375 are exact in binary, so they are true ties, and they go to the even
    // digit: 0.12 and 0.38.
    const std::pair<float, QString> cases[] = {{0.125F, "0.12 %"}, {0.375F, "0.38 %"}, {150, "100 %"}};
    for (const auto& [value, text] : cases) {
        bar->SetValue(value);
        EXPECT_EQ(bar->Text(), text);
    }
    Culture::Set("fr-FR");
    bar->SetValue(33.333F);
    EXPECT_EQ(bar->GetValue(), 33.33F);
    See("33,33 %");
    bar->SetValueInSeconds(7);
    See("7 s");

    // The view stays open until the last handle is released, whatever value the bar shows.
    first.reset();
    EXPECT_TRUE(view->isVisible());
    second.reset();
    EXPECT_FALSE(view->isVisible());
}

} // namespace
