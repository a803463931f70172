/*
 * Covers items that place or size other items: a carousel that snaps to pages, linked scroll
 * views, grids, a picture fitter and a switch for the number of columns. Most tests load a scene,
 * change a property or drag, and compare the resulting geometry with numbers worked out from the
 * sizes in the scene. The carousel tests share a loader and a list of arrivals, which Arrival
 * empties on each call, so every expectation sees only what came after the previous one.
 */
#include "platform/Settings.h"
#include "support/UiTest.h"
#include "ui/ImageView.h"
#include "ui/layout/FlexibleGridLayout.h"
#include "ui/scrolling/ScrollRectSnap.h"

namespace {

struct LayoutTest : UiTest {
    QQuickItem* Item(const QString& name) const { return Get<QQuickItem>(name); }

    /// Pages 400 wide. Arrivals are noted in `arrivals`, as "edge:page".
    void LoadCarousel(int pages)
    {
        // The page count goes in twice, as the content width and as the number of screens. The
        // left button calls DraggedOnRight because dragging to the right is what brings back the
        // page on the left.
        LoadQml(QString(R"(Item {
            Flickable {
                objectName: "view"; width: 400; height: 300; contentWidth: %1 * width; boundsBehavior: Flickable.StopAtBounds
                ScrollRectSnap { id: snap; screens: %1; leftButton: left; rightButton: right; controllTag: "tag" }
            }
            Button { id: left; y: 400; text: "left"; onClicked: snap.DraggedOnRight() }
            Button { id: right; y: 500; text: "right"; onClicked: snap.DraggedOnLeft() }
        })")
                    .arg(pages)
                    .toUtf8());
        // The events are reached through the class and not through one carousel, so the window
        // serves as the context object: the connection ends when the window is destroyed.
        QObject::connect(&ScrollRectSnap::Events(), &CarouselEvents::OnEndReachedWithTag, window,
                         [this](int edge, int page) { arrivals << QString("%1:%2").arg(edge).arg(page); });
    }

    // Gives a glide one second to finish, then returns the arrivals and clears them; the result is
    // empty if there were none.
    QString Arrival()
    {
        Step(1);
        return std::exchange(arrivals, {}).join(' ');
    }

    QStringList arrivals;
};

TEST_F(LayoutTest, ACarouselSettlesOnTheNearestPageOrTheOneFlickedTo)
{
    LoadCarousel(4);
    // The pause of 0.3 s before the release takes the speed out of the drag, so the nearest page
    // decides.
    const auto slowly = [&](int by) {
        Press({350, 100});
        MoveTo({350 + by, 100}, 30);
        Step(0.3);
        Release();
    };
    EXPECT_FALSE(See("left")->isEnabled());
    slowly(-100);
    // 100 of 400 is less than half a page, so the view returns to page 0, and the -1 marks the
    // left end. The next drag, of 300, is past half and reaches page 1, which is at neither end.
    EXPECT_EQ(Arrival(), "-1:0");
    slowly(-300);
    EXPECT_EQ(Arrival(), "0:1");
    // Four pages leave 1200 to scroll, and page 1 lies at a third of it, rounded to 0.33: 396 and
    // not 400.
    EXPECT_NEAR(Item("view")->property("contentX").toDouble(), 0.33 * 1200, 1);

    // 120 is also less than half a page, but covered in 6 frames it is a flick and turns the page.
    Drag({300, 100}, {180, 100}, 6);
    EXPECT_EQ(Arrival(), "0:2");
    Drag({180, 100}, {300, 100}, 6);
    EXPECT_EQ(Arrival(), "0:1");
    Tap("right");
    EXPECT_EQ(Arrival(), "0:2");
    Tap("left");
    EXPECT_EQ(Arrival(), "0:1");
}

TEST_F(LayoutTest, AGlideToALastPageBeyondTheContentEndsAtItsEnd)
{
    LoadCarousel(7);
    Get<ScrollRectSnap>()->SnapToSelectedIndex(6);
    EXPECT_EQ(Arrival(), "1:6");
    // Seven pages of 400 less the 400 in view leave 2400 as the furthest position.
    EXPECT_EQ(Item("view")->property("contentX"), 2400);
    EXPECT_FALSE(Find("right")->isEnabled());
    Step(1);
    // A glide still trying to reach a point past the end would keep the clock busy.
    EXPECT_TRUE(Clock::Get().IsResting());
}

TEST_F(LayoutTest, LinkedViewsAndFixedHeadersFollowTheScrolling)
{
    LoadQml(R"(Item {
        component Zoomed: Flickable { property real targetZoom: 1; width: 100; height: 100; contentWidth: 300 * targetZoom; contentHeight: 300 }
        Zoomed { id: one; objectName: "one"; targetZoom: 2 }
        Zoomed { id: two; objectName: "two" }
        ScrollLink { multiScroll1: one; multiScroll2: two; zoom1: one; zoom2: two }
        Item { id: header; objectName: "header" }
        Item { id: column; objectName: "column" }
        FixElementOnLeft { scrollRect: one; elementToFix: header; fixedOnTop: true }
        FixElementOnLeft { scrollRect: one; elementToFix: column }
        FixElementOnLeft {}
    })");
    // On loading, the zoom of the first view is copied to the second. After that a change on
    // either side reaches the other: zoom and contentX go from two to one, contentY from one to
    // two.
    EXPECT_EQ(Item("two")->property("targetZoom"), 2);
    Item("two")->setProperty("targetZoom", 3);
    Item("two")->setProperty("contentX", 80);
    Item("one")->setProperty("contentY", 50);
    EXPECT_EQ(Item("one")->property("targetZoom"), 3);
    EXPECT_EQ(Item("two")->property("contentY"), 50);
    // The header is tied to view one, so its -80 also shows that contentX came across from view
    // two. Being fixed on top, it ignores the vertical scroll, while the column ignores the
    // horizontal one.
    EXPECT_EQ(Item("header")->position(), QPointF(-80, 0));
    EXPECT_EQ(Item("column")->position(), QPointF(0, -50));
    EXPECT_TRUE(log.Has("ScrollRect and Element to Fix must be assigned."));
}

TEST_F(LayoutTest, AGridTakesItsShapeFromItsVisibleChildren)
{
    auto* page = LoadQml(R"(Item {
        property int count
        FlexibleGridLayout {
            id: grid; width: 300; height: 120; spacing: Qt.point(30, 0); leftPadding: 15; rightPadding: 15
            Item { visible: false }
            Repeater { model: grid.parent.count; Item { objectName: "cell" + index } }
        }
    })");
    auto* grid = Get<FlexibleGridLayout>();
    // Padding leaves 270 of the width. Five cells in a Uniform grid make 3 by 3, each (270 - 2 *
    // 30) / 3 = 70 wide and 120 / 3 = 40 high, so the fifth starts at 15 + 70 + 30 = 115 in the
    // second row. Width keeps the 3 columns but only the 2 rows needed; Height does the reverse.
    // The hidden child takes no cell.
    const struct {
        FlexibleGridLayout::FitType fit;
        int children;
        QRectF lastCell;
    } cases[] = {
        {FlexibleGridLayout::Uniform, 5, {115, 40, 70, 40}},
        {FlexibleGridLayout::Width, 5, {115, 60, 70, 60}},
        {FlexibleGridLayout::Height, 5, {15, 80, 120, 40}},
        {FlexibleGridLayout::FixedColumns, 10, {90, 80, 45, 40}},
        {FlexibleGridLayout::FixedRows, 7, {165, 60, 45, 60}},
    };
    for (const auto& [fit, children, lastCell] : cases) {
        grid->setProperty("fitType", fit);
        grid->setProperty("rows", 2);
        grid->setProperty("columns", 4);
        page->setProperty("count", children);
        Render();
        const auto* cell = Item(QString("cell%1").arg(children - 1));
        EXPECT_EQ(QRectF(cell->position(), cell->size()), lastCell) << fit;
    }
}

TEST_F(LayoutTest, OnlyASquarishScreenGetsTwoRows)
{
    for (const auto& [screen, rows] : {std::pair{squareScreen, 2}, {wideScreen, 1}}) {
        auto* grid = LoadQml(R"(FlexibleGridLayout {
            id: grid; visible: false; fitType: FlexibleGridLayout.FixedRows
            Repeater { model: 4; Item {} }
            FlexibleGridManager { flexibleGrid: grid }
        })");
        // The screen changes while the grid is still hidden, so the rows have to suit the screen
        // it is first shown on.
        Resize(screen);
        grid->setVisible(true);
        Render();
        EXPECT_EQ(grid->property("rows"), rows);
    }
}

TEST_F(LayoutTest, AFitterFollowsItsPicture)
{
    LoadQml("Item { Item { width: 400; height: 400; ImageView { SuperAspectRatioFitter {} } } }");
    auto* view = Get<ImageView>();
    EXPECT_EQ(view->size(), QSizeF(400, 400));
    view->SetImage(QImage(300, 150, QImage::Format_RGB32));
    // A picture twice as wide as high gets 400 by 200 in the square parent and is centred, 100
    // from the top. In a parent 100 high it is the height that limits it.
    EXPECT_EQ(QRectF(view->position(), view->size()), QRectF(0, 100, 400, 200));
    view->parentItem()->setHeight(100);
    EXPECT_EQ(QRectF(view->position(), view->size()), QRectF(100, 0, 200, 100));
}

TEST_F(LayoutTest, EachPlaceRemembersItsColumns)
{
    // Loads the scene anew for each place, so a number of columns other than the 2 written in it
    // must come from the settings. The key is the panel's name followed by the place, as in
    // "Classesschool".
    const auto columnsAt = [&](const QString& place) {
        Settings::Get().SetString("quiz_location", place);
        LoadQml(R"(Item {
            id: panel; objectName: "Classes"
            Grid { id: grid; objectName: "grid"; columns: 2 }
            Button { id: button; text: "switch" }
            ClassDisplaySwitcher { button: button; layout: grid; panel: panel }
        })");
        return Item("grid")->property("columns").toInt();
    };
    EXPECT_EQ(columnsAt("school"), 2);
    Tap("switch");
    EXPECT_EQ(Item("grid")->scale(), 1.4);
    EXPECT_EQ(Settings::Get().GetInt("Classesschool"), 1);
    EXPECT_EQ(columnsAt("home"), 2);
    EXPECT_EQ(columnsAt("school"), 1);
}

} // namespace
