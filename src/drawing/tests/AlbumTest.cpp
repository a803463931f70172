/*
 * Drives two album screens through taps, swipes and keys, and reads the page labels they show. The
 * first test covers turning pages and coming back to the page of the chosen shape; the second
 * covers an album that is empty at first and then spills onto a second page. Both fill the manager
 * while the album is hidden and then show it.
 */
#include "drawing/fill_forms/ShapesTable.h"
#include "drawing/sketch_and_tint/ShapesTable.h"
#include "support/Controls.h"
#include "support/UiTest.h"

#include <QImageReader>

namespace {

class Albums : public UiTest
{
protected:
    static QImage Page(int index)
    {
        // Three drawings serve any number of shapes, as the index wraps round: shape 3 is the fish
        // again.
        const char* names[] = {"fish", "house", "butterfly"};
        QImageReader reader(QString(TEST_FOLDER "/../../../demo/art/colouring_%1.svg").arg(names[index % 3]));
        reader.setScaledSize({400, 300});
        return reader.read();
    }

    /// Slowly, the finger rests before it lifts.
    void Swipe(int distance, bool slowly)
    {
        // Starts near the edge that the swipe moves away from, which leaves room for the long one.
        const QPoint from = PointOf(See("pages"), {distance < 0 ? 0.95 : 0.05, 0.5});
        Press(from);
        MoveTo(from + QPoint(distance, 0));
        if (slowly)
            Step(0.3);
        Release();
        // Gives the page time to come to rest before a test reads its label.
        Step(1.5);
    }
};

} // namespace

TEST_F(Albums, TheColouringAlbumTurnsItsPagesAndRemembersTheShapeChosen)
{
    LoadQml(R"(import Pavira.Drawing
        Item {
            ColouringShapesManager { id: shapes }
            ColouringAlbums {
                objectName: "albums"; visible: false; shapesManager: shapes
                table.shapesPerGroup: 3; table.columnsPerGroup: 2
            }
        })");
    auto& albums = Get<Zult::FillForms::ShapesManager>()->albums;
    // One shape in the first album and seven in the second. At three to the page, the seven make
    // pages of 3, 3 and 1.
    albums = {{.shapes = {{Page(1)}}}, {}};
    for (int index = 0; index < 7; ++index)
        albums[1].shapes.push_back({Page(index)});
    Get<QQuickItem>("albums")->setVisible(true);

    Shots("drawing-albums");
    Resize({1280, 800});
    ExpectChildSizedControls(See("albums"), "the albums");
    Tap("Album-2");
    See("1/3");
    ExpectChildSizedControls(See("albums"), "an album");
    EXPECT_FALSE(See("album_previous")->isEnabled());
    EXPECT_FALSE(IsShown("Group-03"));

    // A slow short swipe falls back to its page, while a quick short one or a slow long one turns
    // it. The last two go round the ends, from 3/3 to 1/3 and back. Each row starts from the page
    // that the row before has left.
    const std::tuple<int, bool, const char*> swipes[] = {{-200, true, "1/3"},
                                                         {-200, false, "2/3"},
                                                         {-850, true, "3/3"},
                                                         {-200, false, "1/3"},
                                                         {200, false, "3/3"}};
    for (const auto& [distance, slowly, page] : swipes) {
        Swipe(distance, slowly);
        EXPECT_TRUE(IsShown(page)) << distance << " to " << page;
    }

    Tap("Pointer-02");
    Tap("Shape-4");
    EXPECT_EQ(albums[1].lastSelectedShape, 4);
    Tap("back");
    Tap("Album-2");
    // The album opens on the page that holds shape 4, not on the first.
    See("2/3");
}

TEST_F(Albums, TheDrawingAlbumHoldsTwelveToThePage)
{
    LoadQml(R"(import Pavira.Drawing
        Item {
            SketchShapesManager { id: shapes }
            SketchAlbum { objectName: "album"; visible: false; shapesManager: shapes }
        })");
    auto* manager = Get<Zult::SketchAndTint::Logic::ShapesManager>();
    auto* album = Get<QQuickItem>("album");
    album->setVisible(true);
    // Shown once while empty, so that the shapes added next must appear on the second showing.
    See("0/0");
    album->setVisible(false);
    // One more than a page holds, which makes the second page.
    for (int index = 0; index < 13; ++index)
        manager->AddShape(Page(index));
    album->setVisible(true);

    Tap("Shape-5");
    Shots("drawing-album");
    PressKey(Qt::Key_Right);
    See("2/2");
    Tap("Shape-13");
    EXPECT_EQ(Get<AShapesTable>()->SelectedShape(), 13);
    // The table and the manager give different numbers after the same tap, 13 and 1, so one cannot
    // stand in for the other.
    EXPECT_EQ(manager->lastSelectedShape, 1);
    Tap("album_previous");
    See("1/2");
}
