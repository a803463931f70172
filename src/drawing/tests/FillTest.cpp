/*
 * Checks region filling and the history of fills built on it. Random pictures compare the region
 * fill with a slow, simple search, and the paints are checked to be distinct to it. The history
 * tests then tap, undo and redo on one page, save the fills to the settings and load them into a
 * fresh history, also from damaged entries.
 */
#include "Pages.h"
#include "drawing/common/Paints.h"
#include "drawing/fill_forms/DataManager.h"
#include "platform/Settings.h"
#include "support/PlatformTest.h"

using namespace Zult::FillForms;

namespace {

// Regions are told apart by this sum and not by the exact colour, so pure red and pure green, both
// 255, belong together.
int Sum(QRgb color)
{
    return qRed(color) + qGreen(color) + qBlue(color);
}

// The yardstick for the real fill: it spreads to the four direct neighbours. It compares within
// the untouched picture, so pixels already painted cannot mislead it. Marking a point when it is
// queued keeps it from being queued twice.
QImage FilledByPlainSearch(const QImage& picture, QPoint seed, QRgb newColor)
{
    QImage filled = picture;
    QSet<QPoint> seen{seed};
    for (QList<QPoint> queue{seed}; !queue.isEmpty();) {
        const QPoint point = queue.takeLast();
        filled.setPixel(point, newColor);
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint next = point + step;
            if (picture.valid(next) && !seen.contains(next) &&
                Sum(picture.pixel(next)) == Sum(picture.pixel(seed))) {
                seen << next;
                queue << next;
            }
        }
    }
    return filled;
}

class Fills : public PlatformTest
{
protected:
    static History On(const QImage& picture, const QString& owner = "lea")
    {
        History history;
        history.imageReference = picture;
        history.owner = owner;
        return history;
    }

    // Quarters and halves are exact in binary, so the stored text can be compared digit by digit.
    static constexpr QPointF left{300.25, 100.5}, right{900, 800};
};

} // namespace

TEST(Region, AgreesWithAPlainSearchOnRandomPicturesAndCanBeTakenBack)
{
    // The first three have the same sum.
    const QRgb colors[] = {0xFFFF0000, 0xFF00FF00, 0x800000FF, white, black};
    // A fixed seed gives the same pictures on each run, so the turn printed on a failure can be
    // found again.
    QRandomGenerator random(7);
    for (int turn = 0; turn < 400; ++turn) {
        // Sizes go down to a single row, column or pixel.
        QImage picture(random.bounded(1, 110), random.bounded(1, 40), QImage::Format_ARGB32);
        picture.fill(colors[random.bounded(4)]);
        const auto anywhere = [&] {
            return QPoint(random.bounded(picture.width()), random.bounded(picture.height()));
        };
        // From as many specks as pixels down to one for every 128: an area of 3200 gives between
        // 3200 and 25.
        for (int specks = picture.width() * picture.height() >> random.bounded(8); specks > 0; --specks)
            picture.setPixel(anywhere(), colors[random.bounded(5)]);
        const QPoint seed = anywhere();
        // May equal the colour already there, which the fill has to cope with too.
        const QRgb newColor = colors[random.bounded(5)];

        QImage filled = picture;
        const Region region = Region::Fill(filled, seed, newColor, picture.pixel(seed));
        ASSERT_EQ(filled, FilledByPlainSearch(picture, seed, newColor)) << turn;
        // A region may mix colours of one sum, so each pixel has to get its own colour back, not
        // the seed's.
        region.Restore(filled);
        ASSERT_EQ(filled, picture) << turn;
    }
}

// Two paints of the same sum would merge into one region where they touch. The set drops
// duplicates, so its size shows whether any sum occurs twice; black is counted as well.
TEST(Region, TellsEveryPaintOfTheBoxFromEveryOther)
{
    QSet<int> sums{Sum(black)};
    for (const Paint& paint : paints)
        sums << Sum(paint.color);
    EXPECT_EQ(sums.size(), qsizetype(paints.size()) + 1);
}

TEST_F(Fills, SomeTapsChangeNothing)
{
    QImage page = TwoHalves();
    // Taps count y upward from the bottom, so the one at 0.5, 0.5 lands on this clear pixel in the
    // last row.
    page.setPixel(0, 899, 0);
    History history = On(page);
    // White on white changes nothing. The tap at -0.5 would pass for column 0 if it were merely
    // cut to an integer, and 900 is one past the top row.
    const std::pair<QPointF, QRgb> taps[] = {{{600, 450}, red}, {{0.5, 0.5}, red}, {left, white},
                                             {{-0.5, 10}, red}, {{10, 900}, red},  {{qQNaN(), 10}, red}};
    for (const auto& [point, color] : taps)
        EXPECT_FALSE(history.AddToHistory(point, color)) << point.x() << ',' << point.y();
    EXPECT_EQ(history.imageReference, page);
    EXPECT_FALSE(history.CanUndo());
}

TEST_F(Fills, UndoTakesBackEvenBlackAndANewFillDropsWhatWasUndone)
{
    History history = On(TwoHalves());
    history.AddToHistory(left, red);
    const QImage first = history.imageReference;
    history.AddToHistory(right, black);
    const QImage second = history.imageReference;
    history.AddToHistory(left, blue);

    history.Undo();
    history.Undo();
    EXPECT_EQ(history.imageReference, first);
    history.Redo();
    EXPECT_EQ(history.imageReference, second);
    history.Undo();

    // One fill is in force here, so the new one replaces the two undone fills and leaves two in
    // all.
    history.AddToHistory(right, blue);
    EXPECT_EQ(history.elements.size(), 2u);
    EXPECT_FALSE(history.CanRedo());
    // One undo more than there are fills: the last finds nothing, and the pointer stays at -1.
    for (int turn = 0; turn < 3; ++turn)
        history.Undo();
    EXPECT_EQ(history.imageReference, TwoHalves());
    EXPECT_EQ(history.pointer, -1);
}

TEST_F(Fills, AreStoredWithDecimalPointsAndReplayedWhereThePictureIsStillWhite)
{
    // French writes a decimal comma, which would run into the comma between the two coordinates.
    QLocale::setDefault(QLocale::French);
    QImage page = TwoHalves();
    // The tap at 1100, 800 falls in this yellow square, on a spot that is not white on the fresh
    // page either.
    QPainter(&page).fillRect(1000, 0, 200, 200, Qt::yellow);
    History history = On(page);
    history.AddToHistory(left, red);
    history.AddToHistory({1100, 800}, red);
    history.AddToHistory(left, blue);
    history.AddToHistory(right, red);
    history.Undo();
    DataManager::SaveHistory(0, 0, history);
    Restart();

    const Settings& settings = Settings::Get();
    // The pointer is at the last fill in force, the third, while the size still counts the undone
    // fourth.
    EXPECT_EQ(settings.GetInt("Album0-Shape0-HistoryPointer"), 2);
    EXPECT_EQ(settings.GetInt("Album0-Shape0-HistorySize"), 4);
    EXPECT_EQ(settings.GetString("Album0-Shape0-Element2-position"), "300.25,100.5");
    EXPECT_EQ(settings.GetString("Album0-Shape0-Element2-oldColor"), "240,58,71,255");
    EXPECT_EQ(settings.GetString("Album0-Shape0-Element2-newColor"), "47,123,234,255");

    history = On(page);
    DataManager::LoadHistory(0, 0, history);
    // The blue fill must win on the left. The one on yellow is not replayed, and the undone one on
    // the right waits for the redo below.
    for (const int index : history.ElementsToReplay())
        history.Replay(index);
    EXPECT_EQ(ColorAt(history.imageReference, leftHalf), blue);
    EXPECT_EQ(ColorAt(history.imageReference, rightHalf), white);
    EXPECT_EQ(history.imageReference.pixel(1100, 100), page.pixel(1100, 100));
    history.Redo();
    EXPECT_EQ(ColorAt(history.imageReference, rightHalf), red);
    history.Undo();
    history.Undo();
    EXPECT_EQ(ColorAt(history.imageReference, leftHalf), red);
}

TEST_F(Fills, UndoTakesBackAStoredFillThatThePictureShowsAlready)
{
    History history = On(TwoHalves());
    history.AddToHistory(left, red);
    DataManager::SaveHistory(0, 0, history);

    // The page now comes with the red already in it, as a saved picture would. Nothing is left to
    // replay, yet the undo must still find its way back to white.
    history = On(QImage(history.imageReference));
    DataManager::LoadHistory(0, 0, history);
    EXPECT_TRUE(history.ElementsToReplay().isEmpty());
    history.Undo();
    EXPECT_EQ(history.imageReference, TwoHalves());
}

TEST_F(Fills, ADamagedStoreIsReadAsFarAsItGoes)
{
    Settings& settings = Settings::Get();
    // The same owner that `On` gives by default, so that the entries belong to this history.
    settings.SetString("Album0-Shape0-HistoryOwner", "lea");
    settings.SetInt("Album0-Shape0-HistoryPointer", 9);
    settings.SetInt("Album0-Shape0-HistorySize", 2);
    settings.SetString("Album0-Shape0-Element0-position", "12");
    settings.SetString("Album0-Shape0-Element0-newColor", "1,2,300,4");

    History history = On(TwoHalves());
    DataManager::LoadHistory(0, 0, history);
    // The second element has no entries at all and still counts. The pointer of 9 is drawn back to
    // the last element, a position with one number becomes the origin, and a channel of 300 voids
    // the whole colour.
    ASSERT_EQ(history.elements.size(), 2u);
    EXPECT_EQ(history.pointer, 1);
    EXPECT_EQ(history.elements[0].position, QPointF());
    EXPECT_EQ(history.elements[0].newColor, 0u);

    // Written over by something else, the size alone would have had it read for minutes.
    settings.SetInt("Album0-Shape0-HistorySize", 2'000'000'000);
    DataManager::LoadHistory(0, 0, history);
    EXPECT_LE(history.elements.size(), 10u);
    EXPECT_EQ(history.pointer, qsizetype(history.elements.size()) - 1);
}
