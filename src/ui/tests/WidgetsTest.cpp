/*
 * Covers small components that are attached to buttons, pictures or labels and act on them. Each
 * test builds the items a component needs in one scene, triggers it by a tap or a direct call, and
 * checks the items and not the component. Two of the tests also hide the page and show it again,
 * which sends a turn or a page number back to its start. The merger test writes its sprites into
 * the test folder first, because it hands the component file paths.
 */
#include "platform/Reachability.h"
#include "support/UiTest.h"
#include "ui/layout/FocusInputText.h"
#include "ui/pictures/FullscreenController.h"
#include "ui/pictures/ImageZoom.h"
#include "ui/pictures/ResizeImageBackground.h"
#include "ui/pictures/SpriteMerger.h"

namespace {

struct WidgetsTest : UiTest {
    QQuickItem* Item(const QString& name) const { return Get<QQuickItem>(name); }
};

TEST_F(WidgetsTest, ButtonsTakeTurns)
{
    auto* page = LoadQml(R"(Column {
        id: page
        property string done
        property int count
        Row { ButtonsSwitch {} Repeater { model: page.count; Button { text: "tab" + index } } }
        Button {
            text: "swap"
            SwapButton { elements: [SwapElement { onClick: page.done += 0 }, SwapElement { onClick: page.done += 1 }] }
        }
        Button {
            text: "switch"; onClicked: turns.SwitchButtons()
            SwitchButton { id: turns; defaultSwitchState: true; onSwitchOn: page.done += "+"; onSwitchOff: page.done += "-" }
        }
    })");
    // The buttons appear only now, after ButtonsSwitch itself was loaded, and the first of them
    // must still become the current one.
    page->setProperty("count", 3);
    EXPECT_FALSE(See("tab0")->isEnabled());
    Tap("tab1");
    // The current button is the disabled one, so pressing "tab1" frees "tab0" and takes its place.
    EXPECT_TRUE(Find("tab0")->isEnabled() && !Find("tab1")->isEnabled() && Find("tab2")->isEnabled());

    for (const char* button : {"swap", "swap", "swap", "switch", "switch", "switch"})
        Tap(button);
    // Three swaps gave 0, 1, 0, so the next would be 1. Becoming visible again starts the turns
    // over, and the last tap adds 0.
    page->setVisible(false);
    page->setVisible(true);
    Tap("swap");
    EXPECT_EQ(page->property("done").toString(), "010+-+0");
}

TEST_F(WidgetsTest, APagedMenuHidesTheButtonThatLeadsNowhere)
{
    auto* page = LoadQml(R"(Row {
        Button { id: back; text: "<" }
        Button { id: on; text: ">" }
        Item { id: a; objectName: "a" } Item { id: b; objectName: "b" } Item { id: c; objectName: "c" }
        UIMultiplePageMenu { previousButton: back; nextButton: on; pages: [a, b, c] }
    })");
    // Joins the names of what is visible, arrows included, so one string shows both the page and
    // which ways lead on.
    const auto shown = [&] {
        QStringList names{"<", "a", "b", "c", ">"};
        names.removeIf([&](const QString& name) { return !IsShown(name); });
        return names.join("");
    };
    EXPECT_EQ(shown(), "a>");
    Tap(">");
    Tap(">");
    EXPECT_EQ(shown(), "<c");
    Tap("<");
    EXPECT_EQ(shown(), "<b>");
    page->setVisible(false);
    page->setVisible(true);
    EXPECT_EQ(shown(), "a>");
}

TEST_F(WidgetsTest, PicturesGrowAndComeBack)
{
    LoadQml(R"(Item {
        Image { id: small; objectName: "small"; source: "qrc:/img/app-icon.svg"; x: 30; width: 100; height: 100 }
        Item { id: panel; visible: false; Image { id: zoomed; objectName: "zoomed" } }
        Item { visible: false; Image { id: full; objectName: "full" } }
        Item { id: screen; anchors.fill: parent; Rectangle { id: ground; objectName: "ground"; visible: false } }
        ImageZoom { targetImg: small; zoomImg: zoomed; zoomPanel: panel }
        ResizeImageBackground { image: small; fullscreenImage: full }
        FullscreenController { rawImage: small; parentImage: ground; fullscreenParent: screen }
    })");
    auto* small = Item("small");
    Get<ImageZoom>()->Zoom(true);
    Get<ResizeImageBackground>()->setFullScreen();
    for (const char* large : {"zoomed", "full"}) {
        EXPECT_EQ(See(large)->property("source"), small->property("source"));
        // 1 is Image.PreserveAspectFit: the large copies keep the proportions of the picture.
        EXPECT_EQ(Find(large)->property("fillMode").toInt(), 1);
    }
    Get<FullscreenController>()->SetFullscreen(true);
    // The picture is square, so in a window of 1280 by 800 it becomes 800 by 800, with (1280 -
    // 800) / 2 = 240 on either side.
    EXPECT_EQ(QRectF(small->position(), small->size()), QRectF(240, 0, 800, 800));

    Get<ImageZoom>()->Zoom(false);
    Get<ResizeImageBackground>()->setFrame();
    Get<FullscreenController>()->SetFullscreen(false);
    // The old x of 30 and size of 100 must have been kept while the picture was large.
    EXPECT_EQ(QRectF(small->position(), small->size()), QRectF(30, 0, 100, 100));
    EXPECT_FALSE(IsShown("zoomed") || IsShown("full") || IsShown("ground"));
}

TEST_F(WidgetsTest, LaterSpritesCoverEarlierOnesWithoutBlending)
{
    QImage below(4, 4, QImage::Format_ARGB32);
    below.fill(Qt::red);
    QImage above(2, 1, QImage::Format_ARGB32);
    above.fill(Qt::transparent);
    // One translucent blue pixel and one fully transparent pixel: the first must replace the red
    // with its alpha intact, the second must let the red through.
    above.setPixel(0, 0, qRgba(0, 0, 255, 100));
    ASSERT_TRUE(below.save(folder.filePath("below.png")) && above.save(folder.filePath("above.png")));

    LoadQml("ImageView { id: view; SpriteMerger { finalSpriteRenderer: view } }");
    Get<SpriteMerger>()->spritesToMerge = {folder.filePath("below.png"), folder.filePath("above.png")};
    Get<SpriteMerger>()->Merge();
    const QImage merged = Get<ImageView>()->Image();
    // Sprites are placed from the bottom left of the result, where 511 is the lowest row. The
    // sprite 4 high fills rows 508 to 511, so row 507 is still empty.
    EXPECT_EQ(merged.pixel(0, 511), qRgba(0, 0, 255, 100));
    EXPECT_EQ(merged.pixel(1, 511), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(merged.pixel(0, 507)), 0);
}

TEST_F(WidgetsTest, SmallHelpersFollowWhatTheyWatch)
{
    // Provided before the scene is loaded, so that ConnectionWarning finds this instance, the one
    // the loop changes.
    auto& network = platform->Provide(std::make_shared<Reachability>());
    LoadQml(R"(Item {
        ConnectionWarning {}
        Label { id: source; objectName: "source"; y: 400 }
        CopyText { objectName: "copy"; textToCopy: source }
        FocusInputText { movedUI: source; movedY: 50 }
        Item { id: track; objectName: "track"; Item { id: knob } ScrollBarHandler { backgroundImage: track; handleImage: knob } }
    })");
    for (const bool reachable : {false, true}) {
        network.SetReachable(reachable);
        // The two must differ: the warning is visible exactly when the network is not reachable.
        EXPECT_NE(IsShown("network_missing"), reachable);
    }
    Item("source")->setProperty("text", "12");
    EXPECT_EQ(Item("copy")->property("text").toString(), "12");
    Get<FocusInputText>()->Move();
    EXPECT_EQ(Item("source")->y(), 50);
    // Cancel returns the label to the y it had before Move, 400.
    Get<FocusInputText>()->Cancel();
    EXPECT_EQ(Item("source")->y(), 400);
    EXPECT_FALSE(IsShown("track"));
}

} // namespace
