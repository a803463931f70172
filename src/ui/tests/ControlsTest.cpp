/*
 * Works the controls through taps, drags and typed text, and then reads back their properties, or
 * the signals they sent. The first two tests use a catalogue page from a file. The last builds its
 * own page, on which each control writes its signals to one shared log, so that a single string
 * shows both which signals came and in what order.
 */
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
    // Still 0 although `back` was tapped under the dialog. The same tap counts further down, once
    // the dialog is gone, which shows that the cover stopped it and not a dead button.
    EXPECT_EQ(page->property("taps"), 0);

    Tap("ok");
    // The dialog may take some frames to go, and a tap before that would still land on it.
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
    // The drag runs from a twentieth of the slider's width to its middle, hence a value near 0.5.
    // The tolerance allows for whole pixels and the size of the handle.
    Drag(PointOf(slider, {0.05, 0.5}), PointOf(slider));
    EXPECT_NEAR(slider->property("value").toDouble(), 0.5, 0.02);
    Shots("catalogue");

    Type("password", "סוד");
    // Looks the field up and reads it anew at each call, so the same check serves before and after
    // each step.
    const auto shown = [&] { return Find("password")->property("displayText").toString(); };
    EXPECT_EQ(shown(), "•••");
    Tap("show_password");
    EXPECT_EQ(shown(), "סוד");
    // Hiding the page must mask the password again: a text once revealed does not stay readable
    // when the page comes back.
    page->setVisible(false);
    page->setVisible(true);
    EXPECT_EQ(shown(), "•••");

    Tap("language");
    Shot("drop-down");
    Tap("עברית");
    EXPECT_TRUE(LanguageManager::Get().IsRightToLeft());
    // In a right-to-left language the layout is mirrored, so `back` must now lie in the right half
    // of the window.
    EXPECT_GT(PointOf(See("back")).x(), window->width() / 2);
}

TEST_F(ControlsTest, APressClicksOnlyIfItEndsOnTheControl)
{
    auto* page = LoadQml(R"(Column {
        id: root

        property string log
        property int choice: 0

        component Logged: Pressable {
            width: 300; height: 80; text: objectName
            onReleased: root.log += `${objectName} released, `
            onClicked: root.log += `${objectName} clicked, `
            onCanceled: root.log += `${objectName} canceled, `
            onToggled: root.log += `${objectName} toggled ${checked}, `
        }

        Logged {
            objectName: "plain"; padding: 10; leftPadding: 30
            contentItem: Item {}
            background: Item {}
        }
        Logged { objectName: "switch"; checkable: true }
        Row {
            Logged { objectName: "one"; width: 150; checkable: true; autoExclusive: true; checked: root.choice === 0 }
            Logged { objectName: "two"; width: 150; checkable: true; autoExclusive: true; checked: root.choice === 1 }
        }
        Logged { objectName: "held"; autoRepeat: true }
        Flickable {
            objectName: "list"; width: 300; height: 160; contentHeight: 800; clip: true
            Logged { objectName: "row" }
        }
    })");
    const auto centre = [&](const char* name) { return PointOf(See(name)); };
    // One and a half widths from the left edge: for a control 300 wide this is 450, which is 150
    // beyond its right edge.
    const auto outside = [&](const char* name) { return PointOf(See(name), {1.5, 0.5}); };
    const auto on = [&](const char* name) { return Find(name)->property("checked").toBool(); };

    auto* plain = See("plain");
    // `down` follows the pointer and not just the button: it drops as soon as the pointer leaves,
    // though the press is still held.
    Press(centre("plain"));
    EXPECT_TRUE(plain->property("down").toBool());
    MoveTo(outside("plain"));
    EXPECT_FALSE(plain->property("down").toBool());
    Release();

    // Each case is a gesture with the exact log it must leave. They run in order on one page, so
    // what one case checks or scrolls is still so in the next.
    const struct {
        const char* gesture;
        std::function<void()> act;
        QString log;
    } cases[] = {
        {"a tap", [&] { Tap("plain"); }, "plain released, plain clicked, "},
        {"a press that leaves", [&] { Drag(centre("plain"), outside("plain")); }, "plain canceled, "},
        {"a press that leaves and comes back",
         [&] {
             Press(centre("plain"));
             MoveTo(outside("plain"));
             MoveTo(centre("plain"));
             Release();
         },
         "plain released, plain clicked, "},
        {"two taps on a checkable one",
         [&] {
             // The log below puts `toggled` before `released` and `clicked`, so a handler of a
             // click already sees the new `checked`.
             Tap("switch");
             EXPECT_TRUE(on("switch"));
             Tap("switch");
             EXPECT_FALSE(on("switch"));
         },
         "switch toggled true, switch released, switch clicked, "
         "switch toggled false, switch released, switch clicked, "},
        {"two taps on an exclusive one",
         [&] {
             // Only the first tap toggles. The second finds the control chosen and must not clear
             // it, or the group would be left without a choice.
             Tap("two");
             Tap("two");
             EXPECT_FALSE(on("one"));
             EXPECT_TRUE(on("two"));
         },
         "two toggled true, two released, two clicked, two released, two clicked, "},
        {"a hold on a repeating one",
         [&] {
             Press(centre("held"));
             // A hold of this length must give three pairs of `released` and `clicked`. The time
             // depends on the delay and the interval of the repeat, so a change to those may need
             // another value here.
             Step(0.42);
             Release();
         },
         "held released, held clicked, held released, held clicked, held released, held clicked, "},
        {"a drag that scrolls the view", [&] { Drag(centre("row"), centre("row") - QPoint(0, 120)); },
         "row canceled, "},
    };
    for (const auto& [gesture, act, log] : cases) {
        // Clears what the press before the loop, or the previous case, has written.
        page->setProperty("log", "");
        act();
        EXPECT_EQ(page->property("log").toString(), log) << gesture;
    }
    EXPECT_GT(Find("list")->property("contentY").toDouble(), 0);

    // What their bindings follow still decides.
    page->setProperty("choice", 1);
    // The taps chose `two` while `choice` was still 0, so writing 0 at once would change nothing
    // and notify no one. The way through 1 makes the bindings run again.
    page->setProperty("choice", 0);
    EXPECT_TRUE(on("one"));
    EXPECT_FALSE(on("two"));

    const auto* content = plain->property("contentItem").value<QQuickItem*>();
    const auto* background = plain->property("background").value<QQuickItem*>();
    // The left padding of 30 replaces the common 10 on that side only: 300 - 30 - 10 leaves 260
    // across, and 80 - 10 - 10 leaves 60 down. The background ignores the padding.
    EXPECT_EQ(content->mapRectToItem(plain, content->boundingRect()), QRectF(30, 10, 260, 60));
    EXPECT_EQ(background->mapRectToItem(plain, background->boundingRect()), QRectF(0, 0, 300, 80));
}

} // namespace
