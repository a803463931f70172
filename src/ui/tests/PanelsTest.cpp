/*
 * Tests what decides which panel is open and who receives a tap or the back key. Panels are opened
 * through the stack with their FadeEffect as the handle, and the tests then read what is shown,
 * what was logged or what a handler recorded. Much of the behaviour depends on order: the order of
 * opening in the stack, the order of becoming visible for the back key, and the order of lock
 * calls for the lock layer.
 */
#include "support/UiTest.h"
#include "ui/panels/PanelDictionnary.h"
#include "ui/panels/PanelLocker.h"

namespace {

using PanelsTest = UiTest;

TEST_F(PanelsTest, TheStackOpensChainsAndClosesFromTheTop)
{
    // The two AutoStart entries point at each other, so opening "a" opens "b", which asks for "a"
    // again. The chain ends because "a" is already open.
    LoadQml(R"(Item {
        PanelDictionnary {
            panels: [home.fade]
            autoStarts: [AutoStart { started: a.fade; toAutoStart: b.fade }, AutoStart { started: b.fade; toAutoStart: a.fade }]
        }
        StackPanel { id: home; objectName: "home"; visible: true }
        StackPanel { id: a; objectName: "a" }
        StackPanel { id: b; objectName: "b" }
        StackPanel { id: c; objectName: "c" }
        Panel { objectName: "unlisted" }
        Row {
            Toggle { id: first; text: "first" }
            Toggle { id: second; text: "second" }
            Button { id: go; text: "go" }
        }
        ToggleSceneSwitcher {
            button: go
            toggleSceneEntries: [ToggleSceneEntry { toggle: first; scene: home.fade }, ToggleSceneEntry { toggle: second; scene: c.fade }]
        }
    })");
    auto* stack = Get<PanelDictionnary>();
    const auto panel = [&](const QString& name) { return Get<QQuickItem>(name)->findChild<FadeEffect*>(); };
    // Waits longer than a fade of half a second, so that closing panels are gone. The names come
    // out in the order of this list, not in that of the stack.
    const auto shown = [&] {
        Step(0.6);
        QStringList names{"home", "a", "b", "c", "unlisted"};
        names.removeIf([&](const QString& name) { return !IsShown(name); });
        return names.join(' ');
    };

    stack->Open(panel("a"));
    stack->Open(panel("a"));
    stack->Open(panel("unlisted"));
    Tap("go");
    EXPECT_EQ(shown(), "home a b");
    // "a" was asked for three times, twice here and once by the chain, but opened once.
    EXPECT_EQ(log.Count("open: a"), 1);
    // The log lists the stack from the top: "b", then "a", then "home" with index 0.
    EXPECT_TRUE(
        log.Has(QString("List: %1 %2 0").arg(stack->IndexOf(panel("b"))).arg(stack->IndexOf(panel("a")))));

    Tap("second");
    Tap("go");
    // Switching replaces the top panel, "b", and leaves those under it open; SwitchAll below
    // leaves "c" alone.
    EXPECT_EQ(shown(), "home a c");

    stack->SwitchAll(panel("c"));
    EXPECT_EQ(shown(), "c");
    EXPECT_TRUE(log.Has("index: 2"));
    EXPECT_FALSE(stack->IsOpen(0));

    stack->Close();
    // The first call closes the last open panel, so this one meets an empty stack.
    stack->Close();
    EXPECT_EQ(shown(), "");
}

TEST_F(PanelsTest, WithNoneListedThePanelThatJoinsFirstOpensAtOnce)
{
    LoadQml(R"(Item {
        PanelDictionnary {}
        StackPanel { id: first; objectName: "first"; BackButton { onClicked: first.stack.CloseIfTop(first.fade) } }
    })");
    auto* panel = Get<QQuickItem>("first")->findChild<FadeEffect*>();
    Get<PanelDictionnary>()->Open(panel);
    See("first");
    // The button passes its own panel to CloseIfTop, so the press closes it only while it is the
    // top one.
    Tap("back");
    WaitUntilGone("first");
}

TEST_F(PanelsTest, TheBackKeyPressesTheButtonShownLast)
{
    auto* page = LoadQml(R"(Item {
        property string pressed
        InputManager {}
        BackButton { objectName: "x"; visible: false; onClicked: parent.pressed += "x" }
        BackButton { objectName: "y"; visible: false; enabled: false; onClicked: parent.pressed += "y" }
        Item { objectName: "lock"; visible: false; BackKeyBlocker {} }
    })");
    // No button is visible yet, so this press must add nothing to the result.
    PressBack();
    // The button shown last gets the key, even a disabled one such as "y". When it is hidden, the
    // one shown before it takes over, and showing "x" again moves it back to the front. The lock
    // swallows the key while visible. The seven presses give x, y, y, x, nothing, x, y.
    for (const auto& [name, visible] : QList<std::pair<QString, bool>>{{"x", true},
                                                                       {"y", true},
                                                                       {"x", false},
                                                                       {"x", true},
                                                                       {"lock", true},
                                                                       {"lock", false},
                                                                       {"x", false}}) {
        Get<QQuickItem>(name)->setVisible(visible);
        PressBack();
    }
    EXPECT_EQ(page->property("pressed").toString(), "xyyxxy");
}

TEST_F(PanelsTest, TheLockLayerTakesTheTapsAndOnlyAFullLockStopsTheCamera)
{
    auto* page = LoadQml(R"(Item {
        property int taps
        Delay { id: camera; objectName: "camera" }
        Button { text: "under"; onClicked: ++parent.taps }
        LockLayer { locker.menuCameraController: camera }
    })");
    auto* locker = Get<PanelLocker>();
    // A Delay is used only because it is a Behaviour whose enabled state can be read.
    const auto* camera = Get<Behaviour>("camera");

    locker->LockOnlyClickOrTouch();
    Tap("under");
    EXPECT_TRUE(camera->IsEnabled());
    locker->Lock();
    Tap("under");
    EXPECT_FALSE(camera->IsEnabled());
    // One UnLock undoes both calls before it, so of the three taps only the last reaches the
    // button.
    locker->UnLock();
    Tap("under");
    EXPECT_TRUE(camera->IsEnabled());
    EXPECT_EQ(page->property("taps"), 1);
}

TEST_F(PanelsTest, AHiddenPanelsIconsAreDrawnTheFirstTimeItShowsAndStay)
{
    LoadQml(R"(Item {
        Panel {
            objectName: "panel"
            Icon { objectName: "icon"; name: "sun" }
            Glyph { objectName: "glyph"; name: "check" }
        }
    })");
    const auto drawn = [&] {
        QStringList names{"icon", "glyph"};
        // Image.Null: there is no picture to draw, nor one on its way.
        names.removeIf(
            [&](const QString& name) { return Get<QQuickItem>(name)->property("status").toInt() == 0; });
        return names.join(' ');
    };
    // The panel starts hidden, and until it is shown its pictures are not even requested.
    EXPECT_EQ(drawn(), "");
    Get<QQuickItem>("panel")->setVisible(true);
    EXPECT_EQ(drawn(), "icon glyph");
    Get<QQuickItem>("panel")->setVisible(false);
    EXPECT_EQ(drawn(), "icon glyph") << "they stay for the next time";
}

} // namespace
