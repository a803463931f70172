/*
 * Tests the cutting of pictures into pieces, from one cut worked out by hand, through whole
 * jigsaws, to the single image operations. The first two tests look at alpha: a tab and the hollow
 * it fills must add up to one opaque pixel. The others check the generator's limits and failures,
 * and compare small pictures drawn as text with the expected results.
 */
#include "Jigsaws.h"
#include "jigsaw/cutting/PuzzleCutter.h"
#include "jigsaw/pictures/TextureUtility.h"
#include "platform/Settings.h"
#include "support/PlatformTest.h"

namespace {

using namespace TextureUtility;
using CuttingTest = PlatformTest;

TEST_F(CuttingTest, AWorkedCut)
{
    // One half-transparent pixel at the tip's left corner tells how the knob was turned.
    QImage knob(64, 40, QImage::Format_ARGB32);
    knob.fill(Qt::black);
    knob.setPixel(0, 0, qRgba(0, 0, 0, 100));
    // Here 1 is a tab that sticks out of the cell and -1 a hollow cut into it, so this piece grows
    // to the left and at the bottom only.
    PuzzleElement element({.top = -1, .left = 1, .bottom = 1, .right = -1}, 200, knob);
    PuzzleCutter::ExtractFromImage(Noise({800, 600}), element, {1, 1}, {4, 3}, 200);

    // The cell starts at (200, 200) and is 200 wide; the 40 pixel tabs move the left edge to 160
    // and make both sides 240. The pivot is the cell's top left corner, 40 / 240 = 1/6 across the
    // block.
    EXPECT_EQ(element.block, QRect(160, 200, 240, 240));
    EXPECT_EQ(element.pivot, QPointF(1.0 / 6, 1));
    // The cell covers 40 to 239 both ways, so a 64 pixel knob centred on a side covers 108 to 171.
    // The marked pixel shows as 100 on a tab and as 255 - 100 = 155 in a hollow; its place on the
    // four sides gives away the turn.
    const std::pair<QPoint, int> fromBottomLeft[] = {
        {{40, 40}, 255}, {{39, 40}, 0},     {{108, 0}, 255},   {{107, 0}, 0},    {{171, 0}, 100},
        {{108, 239}, 0}, {{171, 200}, 155}, {{172, 239}, 255}, {{0, 108}, 100},  {{0, 171}, 255},
        {{0, 172}, 0},   {{200, 108}, 155}, {{239, 171}, 0},   {{199, 140}, 255}};
    for (const auto& [at, alpha] : fromBottomLeft)
        EXPECT_EQ(qAlpha(element.texture.pixel(at.x(), 239 - at.y())), alpha) << at.x() << ", " << at.y();
    EXPECT_EQ(MakeJigsaw({4, 3})->pieces[5].position, QPointF(-2, 1));
}

TEST_F(CuttingTest, ThePiecesHoldEveryPixelExactlyOnce)
{
    // Most of these sizes don't divide evenly by their grids, as with 301 pixels in 7 columns, so
    // uneven cells must still meet without gaps or overlaps.
    const std::tuple<QSize, QSize, QString> cases[] = {{{301, 199}, {7, 3}, "classic"},
                                                       {{37, 500}, {35, 35}, "heart"},
                                                       {{1000, 41}, {2, 2}, "star"},
                                                       {{640, 480}, {11, 10}, "block"}};
    for (const auto& [size, grid, knob] : cases) {
        PuzzleGenerator_Runtime generator;
        generator.SetKnob("img/jigsaw/" + knob);
        generator.cols = grid.width();
        generator.rows = grid.height();
        const QImage picture = Noise(size);
        ASSERT_TRUE(generator.CreatePuzzleFromImage(picture));

        std::vector<int> cover(size.width() * size.height());
        for (const auto& piece : generator.puzzle->pieces) {
            // There are 100 pixels to a unit and y points up, so bottom() is the upper edge and is
            // negated to give a row: bounds with left 1.2 and bottom -0.5 start at pixel (120,
            // 50).
            const QPoint corner(qRound(piece.Bounds().left() * 100), qRound(-piece.Bounds().bottom() * 100));
            for (int y = 0; y < piece.texture.height(); ++y) {
                for (int x = 0; x < piece.texture.width(); ++x) {
                    const QRgb pixel = piece.texture.pixel(x, y);
                    // Alpha is masked out, so even the fully transparent pixels of a piece must
                    // keep the picture's colour.
                    ASSERT_EQ(pixel | 0xff000000, picture.pixel(corner + QPoint(x, y)));
                    cover[(corner.y() + y) * size.width() + corner.x() + x] += qAlpha(pixel);
                }
            }
        }
        // Alphas are summed over all pieces: less than 255 is a gap in the cut, more is an
        // overlap.
        EXPECT_EQ(std::ranges::count(cover, 255), std::ssize(cover)) << knob.toStdString();
    }
}

TEST_F(CuttingTest, SettingsAreClampedAndAnImpossiblePictureGivesNoJigsaw)
{
    PuzzleGenerator_Runtime generator;
    // No knob has been set yet, which is the first of the two logged failures.
    EXPECT_FALSE(generator.CreatePuzzleFromImage(Noise({301, 200})));

    generator.SetKnob("img/jigsaw/classic");
    generator.cols = 1;
    generator.rows = 40;
    generator.elementBaseSize = 100;
    generator.imageScale = 0.5;
    // One column is raised to 2 and 40 rows are lowered to 35, and the name and the saved setting
    // use the clamped values.
    EXPECT_EQ(generator.CreatePuzzleFromImage(Noise({301, 200}), "cat")->name, "Puzzle_cat_2x35");
    // Half of 301 is 150.5, and the fraction is dropped.
    EXPECT_EQ(generator.GetSourceImage().size(), QSize(150, 100));
    EXPECT_EQ(generator.elementBaseSize, 160);
    EXPECT_EQ(Settings::Get().GetInt("Puzzle_cat_2x35_Y"), 35);

    // At this scale both sides of the picture come to less than one pixel.
    generator.imageScale = 0.001;
    EXPECT_FALSE(generator.CreatePuzzleFromImage(Noise({301, 200})));
    // The failed call must also clear the jigsaw that the earlier one made.
    EXPECT_FALSE(generator.puzzle);
    EXPECT_EQ(log.Count("SOMETHING WENT WRONG!"), 2);
}

/// Rows from the top, split by "/": r, g, b, w, k for black, "." for any transparent pixel.
QImage Drawn(const QString& text)
{
    const QHash<QChar, QColor> colors{{'r', Qt::red},   {'g', Qt::green}, {'b', Qt::blue},
                                      {'w', Qt::white}, {'k', Qt::black}, {'.', Qt::transparent}};
    const QStringList rows = text.split('/');
    // The first row sets the width, so the others must be at least as long.
    QImage picture(int(rows[0].size()), int(rows.size()), QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(x, y, colors[rows[y][x]]);
    }
    return picture;
}

TEST_F(CuttingTest, TextureOperations)
{
    const PixelColor red(1, 0, 0, 1), green(0, 1, 0, 1);
    const QImage four = Drawn("rg/bw");
    // Crop counts from the bottom left and rounds a width of 1.2 up to 2, hence "bw". The boolean
    // operations give a canvas that holds both pictures: with "gg" moved by 0.5, rounded to 1,
    // subtraction clears the shared middle pixel and leaves "r.g".
    const std::pair<QImage, QString> cases[] = {
        {Expand(four, 3, 3, Alignment::TopRight), ".rg/.bw/..."},
        {Expand(four, 4, 3, Alignment::BottomCenter), "..../.rg./.bw."},
        {Crop(four, {0, 0, 1.2, 1}), "bw"},
        {AutoCropTransparency(Drawn("../r./..")), "r"},
        {AutoCropColor(Drawn("rrr/rgb"), red), "gb"},
        {Rotate90(Drawn("rgb"), true), "r/g/b"},
        {Rotate90(four, false), "gw/rb"},
        {Rotate(Drawn(".../.rg/..."), 90), ".g./.r./..."},
        {FlipVertically(four), "bw/rg"},
        {Scale(Drawn("rrgg"), 2, 1), "rg"},
        {ApplyMask(four, Drawn("k/.")), "rg/.."},
        {ApplyBooleanOperation(BooleanOperation::Union, Drawn("rr"), Drawn("gg"), {1, 0}), "rgg"},
        {ApplyBooleanOperation(BooleanOperation::Intersection, Drawn("rr"), Drawn("gg"), {-1, 0}), ".g."},
        {ApplyBooleanOperation(BooleanOperation::Subtraction, Drawn("rr"), Drawn("gg"), {0.5, 0}), "r.g"},
        {Stroke(Drawn("rrr/rrr/rrr"), 1, green, BlendMode::Normal), "ggg/grg/ggg"},
        {ChangeHSB(Drawn("rgk"), 1.0F / 3, 0, 0), "gbk"},
        {MakeColorTransparent(four, green), "r./bw"},
        {InvertTransparency(Drawn(".r")), "k."},
        {Colorize(four, red, 1), "rk/kr"},
        {Negative(Drawn("kw")), "wk"},
        {Contrast(Drawn("kw"), 3), "kw"},
    };
    for (const auto& [result, expected] : cases) {
        const auto seen = [](const QImage& picture) {
            // Premultiplying turns any fully transparent pixel into zero, so a colour hidden under
            // alpha 0 makes no difference, nor does the format of the result.
            return picture.convertedTo(QImage::Format_ARGB32_Premultiplied);
        };
        EXPECT_TRUE(seen(result) == seen(Drawn(expected))) << expected.toStdString();
    }
    // Green lies outside the range from red to red and turns into the grey of its mean, (0 + 1 +
    // 0) / 3.
    EXPECT_EQ(ColorDiapason(PixelArray{red, green}, red, red),
              (PixelArray{red, {1 / 3.0F, 1 / 3.0F, 1 / 3.0F, 1}}));
    // Expanding to less than the present width, or cropping beyond the edge, gives a null image.
    EXPECT_TRUE(Expand(four, 1, 2, Alignment::TopLeft).isNull());
    EXPECT_TRUE(Crop(four, {1, 0, 2, 1}).isNull());

    ASSERT_TRUE(SaveAsPNG(four, "four"));
    const auto loaded = Await(LoadTexture("file://" + platform->folders().data + "/four.png"));
    // A failed load becomes a null image, which differs from the drawn one and so fails the check.
    EXPECT_TRUE(loaded.value_or({}) == four);
}

} // namespace
