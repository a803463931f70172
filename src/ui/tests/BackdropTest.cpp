/*
 * Compares grabs of the window pixel by pixel: the ground against a yardstick, against the bare
 * window, or against its own earlier look. The fixture shows one of the three items at a time, so
 * that a grab holds nothing of the other two. Most checks allow a small mean difference, since two
 * ways of drawing the same picture need not agree to the last bit. One test leaves the window
 * aside and examines the layers themselves.
 */
#include "support/UiTest.h"
#include "ui/pictures/PictureLayers.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The page has to load first, as the members below it are looked up in it; members are initialised
// in the order of their declaration.
struct BackdropTest : UiTest {
    QQuickItem* page = Load(TEST_FOLDER "/Backdrops.qml");
    QQuickItem* ground = Get<QQuickItem>("ground");
    QQuickItem* yardstick = Get<QQuickItem>("yardstick");
    QQuickItem* stretchedYardstick = Get<QQuickItem>("stretchedYardstick");

    /// The window as the ground alone draws it, or as a yardstick does.
    QImage Drawn(QQuickItem* shown)
    {
        // With a null `shown` all three are hidden, which gives the bare window to compare with.
        for (auto* item : {ground, yardstick, stretchedYardstick})
            item->setVisible(shown == item);
        Render();
        // One fixed format of 32 bits a pixel lets the comparisons read each row as `QRgb` values.
        return window->grabWindow().convertToFormat(QImage::Format_RGB32);
    }

    /// The mean difference of the channels, out of 255.
    static double Difference(const QImage& a, const QImage& b)
    {
        // Sizes that differ count as the largest difference there is. This fails every upper limit
        // and keeps the loop from reading past the end of `b`.
        if (a.size() != b.size())
            return 255;
        double sum = 0;
        for (int y = 0; y < a.height(); ++y) {
            const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x)
                sum += std::abs(qRed(p[x]) - qRed(q[x])) + std::abs(qGreen(p[x]) - qGreen(q[x])) +
                       std::abs(qBlue(p[x]) - qBlue(q[x]));
        }
        // Divided by three channels per pixel: images that differ by 3 in red alone, at every
        // pixel, score 1.
        return sum / (3.0 * a.width() * a.height());
    }

    /// The largest difference of a channel, out of 255.
    static int Largest(const QImage& a, const QImage& b)
    {
        // Both images must have the same size, since the rows of `b` are read by the width and
        // height of `a`. Callers compare grabs of one window between resizes.
        int largest = 0;
        for (int y = 0; y < a.height(); ++y) {
            const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x)
                largest =
                    std::max({largest, std::abs(qRed(p[x]) - qRed(q[x])),
                              std::abs(qGreen(p[x]) - qGreen(q[x])), std::abs(qBlue(p[x]) - qBlue(q[x]))});
        }
        return largest;
    }

    // Two checks that need each other: the ground must be close to the yardstick, and it must
    // differ from the empty window. The first alone would pass if neither of them drew anything.
    void ExpectLikeTheYardstick(const QString& what)
    {
        const QImage drawn = Drawn(ground);
        const bool stretched = page->property("stretched").toBool();
        EXPECT_LT(Difference(drawn, Drawn(stretched ? stretchedYardstick : yardstick)), 1)
            << what.toStdString();
        EXPECT_GT(Difference(drawn, Drawn(nullptr)), 2) << what.toStdString(); // Not the bare window.
    }
};

TEST_F(BackdropTest, CoversTheScreenAsTheImageDidAtEveryShapeAndAfterEachResize)
{
    for (const char* source :
         {"qrc:/img/meadow.svg", "qrc:/img/quiz/good.svg", "qrc:/img/quiz/background/home_quiz.svg"}) {
        page->setProperty("source", QUrl(source));
        // One ground goes through all the sizes and sources, so every step after the first also
        // checks that it draws again after a change. The last two shapes are much wider than high
        // and exactly square.
        for (const QSize screen :
             {standardScreen, squareScreen, wideScreen, QSize(1800, 700), QSize(900, 900)}) {
            Resize(screen);
            ExpectLikeTheYardstick(
                QString("%1 at %2x%3").arg(source).arg(screen.width()).arg(screen.height()));
        }
    }
}

TEST_F(BackdropTest, AStretchedStripIsDrawnAsTheImageDid)
{
    // The flag on the page also decides which yardstick `ExpectLikeTheYardstick` compares with, so
    // it is set before the first comparison.
    page->setProperty("stretched", true);
    for (const char* source : {"qrc:/img/menu/clouds.svg", "qrc:/img/menu/ground.svg"}) {
        page->setProperty("source", QUrl(source));
        for (const QSize screen : {standardScreen, wideScreen}) {
            Resize(screen);
            ExpectLikeTheYardstick(
                QString("%1 at %2x%3").arg(source).arg(screen.width()).arg(screen.height()));
        }
    }
}

TEST_F(BackdropTest, APictureInLayersLooksAsTheSamePictureDrawnWhole)
{
    // The meadow but for one element without an id, which has it drawn whole.
    const QTemporaryDir folder;
    const QString whole = folder.filePath("whole.svg");
    QFile meadow(":/img/meadow.svg");
    QFile copy(whole);
    ASSERT_TRUE(meadow.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly));
    // The empty group paints nothing, so the two files must look the same although they are drawn
    // in different ways.
    copy.write(meadow.readAll().replace("</svg>", "<g/></svg>"));
    // Closing writes out what is still buffered; the ground reads the file by its path later.
    copy.close();

    for (const bool stretched : {false, true}) {
        page->setProperty("stretched", stretched);
        for (const QSize screen : {squareScreen, wideScreen}) {
            Resize(screen);
            page->setProperty("source", QUrl("qrc:/img/meadow.svg"));
            const QImage layered = Drawn(ground);
            page->setProperty("source", QUrl::fromLocalFile(whole));
            const QImage drawnWhole = Drawn(ground);
            const QString what = QString("%1 at %2x%3")
                                     .arg(stretched ? "stretched" : "covering")
                                     .arg(screen.width())
                                     .arg(screen.height());
            // The mean catches a slight shift over the whole picture, and the largest difference
            // catches a flaw of a few pixels, such as a seam between layers, which the mean would
            // hide.
            EXPECT_LT(Difference(layered, drawnWhole), 0.1) << what.toStdString();
            EXPECT_LE(Largest(layered, drawnWhole), 4) << what.toStdString();
        }
    }
}

TEST_F(BackdropTest, APictureWhoseTopLevelElementsHaveIdsIsDrawnInLayersOfTheirOwnSize)
{
    const QSizeF room(1280, 800);
    const struct {
        const char* file;
        // How many layers are expected; 1 stands for a picture drawn whole.
        int layers;
    } cases[] = {
        {":/img/meadow.svg", 6}, // Two of its eight elements, clouds, lie outside a room of this shape.
        {":/img/quiz/background/home_quiz.svg", 1}, // No ids.
        {":/img/menu/treehouse.svg", 1},            // Some of its elements only.
    };
    for (const auto& picture : cases) {
        const auto layers = PictureLayers::Draw(picture.file, room, false);
        ASSERT_EQ(int(layers.size()), picture.layers) << picture.file;
        double area = 0;
        for (const auto& layer : layers) {
            // `toPoint` rounds, so this holds only for corners on whole pixels. A texture placed
            // between pixels would be blurred when drawn.
            EXPECT_EQ(layer.rect.topLeft(), QPointF(layer.rect.topLeft().toPoint())) << picture.file;
            EXPECT_TRUE(QRectF(QPointF(), room).contains(layer.rect)) << picture.file;
            // Counts the pixels of the images and not the area they cover on screen, which is
            // larger for a layer that is drawn small and stretched.
            area += layer.image.width() * layer.image.height();
        }
        // A picture drawn whole fills the room with one image. Layers have to save memory: for
        // 1280 by 800 they must stay under 614,400 pixels together.
        if (picture.layers == 1)
            EXPECT_EQ(layers[0].image.size(), room.toSize()) << picture.file;
        else
            EXPECT_LT(area, room.width() * room.height() * 0.6) << picture.file; // The sky shows most.
    }

    // Stretched, all show. The sky, smooth, is drawn smaller and stretched over the whole room.
    const auto meadow = PictureLayers::Draw(":/img/meadow.svg", room, true);
    // An assertion, as the lines below index the first layer and must not run on an empty list.
    ASSERT_EQ(meadow.size(), 8);
    EXPECT_EQ(meadow[0].rect, QRectF(QPointF(), room));
    // At an eighth of its size, a room of 1280 by 800 needs an image of only 160 by 100.
    EXPECT_EQ(meadow[0].image.size(), (room / PictureLayers::smoothShrink).toSize());
}

TEST_F(BackdropTest, DrawsAgainWhenTheSceneGraphLostItsTexture)
{
    const QImage before = Drawn(ground);
    // By default a window may keep its scene graph while hidden. This has to be switched off
    // before the window is hidden, or the textures could survive and the test would prove nothing.
    window->setPersistentSceneGraph(false);
    window->releaseResources();
    window->hide();
    window->show();
    EXPECT_LT(Difference(Drawn(ground), before), 0.5);

    // Carried into another window, whose scene graph has none of its nodes.
    QQuickWindow other;
    other.resize(window->size());
    other.show();
    ground->setParentItem(other.contentItem());
    ground->setProperty("pixelRatio", 1.0);
    ground->setSize(other.size());
    // Grabbing waits until the window is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    other.update();
    const QImage there = other.grabWindow().convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(Difference(there, QImage(there.size(), QImage::Format_RGB32)), 20);
    // Takes the ground out while `other` still exists: the local window is destroyed at the end of
    // this scope, before the fixture.
    ground->setParentItem(nullptr);
}

TEST_F(BackdropTest, TheNextScreensGroundTakesOverTheTextureOfTheOneThatGoes)
{
    // Once the file is gone, only the texture that the first ground leaves can show it.
    const QTemporaryDir folder;
    const QString file = folder.filePath("ground.svg");
    ASSERT_TRUE(QFile::copy(":/img/meadow.svg", file));
    page->setProperty("source", QUrl::fromLocalFile(file));
    auto* before = Get<QQuickItem>("before");
    auto* after = Get<QQuickItem>("after");
    const QImage bare = Drawn(nullptr);
    before->setProperty("active", true);
    Render();
    const QImage shown = window->grabWindow().convertToFormat(QImage::Format_RGB32);
    // The picture must be clearly there before the file goes, or the match at the end could be one
    // between two empty windows.
    ASSERT_GT(Difference(shown, bare), 20);

    QFile::remove(file);
    // Both switches happen before the next `Render`, so one ground goes and the other comes
    // without a frame drawn in between.
    before->setProperty("active", false);
    after->setProperty("active", true);
    Render();
    EXPECT_LT(Difference(window->grabWindow().convertToFormat(QImage::Format_RGB32), shown), 0.5);
    // A second ground that tried to read the missing file would have left this message.
    EXPECT_FALSE(log.Has("Cannot draw the picture"));
}

TEST_F(BackdropTest, APictureThatCannotBeDrawnLeavesTheScreenBare)
{
    const QImage bare = Drawn(nullptr);
    page->setProperty("source", QUrl("qrc:/img/none.svg"));
    EXPECT_LT(Difference(Drawn(ground), bare), 0.5);
    EXPECT_TRUE(log.Has("Cannot draw the picture"));
    // An empty source after a failed one must leave the window just as bare.
    page->setProperty("source", QUrl());
    EXPECT_LT(Difference(Drawn(ground), bare), 0.5);
}

} // namespace
