/*
 * Checks curve splitting on bare points, then strokes, drips, fills and history by drawing on a
 * page and reading pixels back. Places are in page units, which the fixture turns into pixels: 900
 * / 14 gives about 64.29 pixels a unit. Strokes and fills enter one history. Animations move on
 * only when a test steps them, so final colours are read after the picture has come to rest, or
 * from a capture.
 */
#include "Pages.h"
#include "drawing/sketch_and_tint/DrawingContents.h"
#include "drawing/sketch_and_tint/canvas/BezierPath.h"

using namespace Zult::SketchAndTint::Logic;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

namespace {

/// The page is 14 units high, and its halves meet at x = 9.33.
class Sketching : public testing::Test
{
protected:
    Sketching() { contents.SetSprite(TwoHalves()); }

    void Stroke(QPointF from, QPointF to, QRgb color)
    {
        Line& line = contents.BeginLine({.gradientColor = {color}, .width = 0.5});
        for (const double share : {0.0, 0.3, 1.0})
            line.AddPoint(QLineF(from, to).pointAt(share));
    }

    QImage AtRest()
    {
        // Advance reports whether something still moves, so the loop ends once the last fade or
        // drip has finished.
        while (contents.Advance(1.0 / 60)) {
        }
        return contents.Compose();
    }

    QRgb At(QPointF place) { return AtRest().pixel((place * contents.canvas.PixelsPerUnit()).toPoint()); }

    DrawingContents contents;
};

} // namespace

TEST(BezierPath, SplitsEachCurveOnceAndThenOnlyWhereItBends)
{
    EXPECT_TRUE(BezierPath::BezierInterpolate({{1, 1}}).isEmpty());
    EXPECT_THAT(BezierPath::BezierInterpolate({{0, 0}, {4, 0}}),
                ElementsAre(QPointF(0, 0), QPointF(2, 0), QPointF(4, 0)));
    EXPECT_EQ(BezierPath::BezierInterpolate({{0, 0}, {0.09, 0}}).size(), 2);

    // The controls of the first curve are (0, 0), (0.9, 1.2), (1.5, 4) and (3, 4).
    const auto peak = BezierPath::BezierInterpolate({{0, 0}, {3, 4}, {6, 0}});
    // The middle of a cubic curve is (start + 3 × first control + 3 × second control + end) / 8,
    // so x is (0 + 2.7 + 4.5 + 3) / 8 = 1.275.
    EXPECT_TRUE(peak.contains({1.275, 2.45}));
    EXPECT_TRUE(peak.contains({3, 4}));
    // Two curves split once give 5 points; a larger number shows that the bends were split
    // further.
    EXPECT_GT(peak.size(), 5);
}

TEST_F(Sketching, AStrokeKeepsItsFirstTwoPointsThenThoseFarEnoughApartAndFollowsTheWholeCurve)
{
    Line& line = contents.BeginLine({});
    QList<QPointF> kept{{5, 5}, {5, 5}};
    for (const QPointF point : {QPointF(5, 5), QPointF(5, 5), QPointF(5, 5), QPointF(5.04, 5)})
        line.AddPoint(point);
    EXPECT_EQ(line.GetPointsCount(), 2);

    for (int i = 1; i < 40; ++i) {
        // The points lie on a spiral whose radius grows by 0.08 a step, so neighbours are at least
        // 0.08 apart and none is dropped.
        line.AddPoint(kept.emplace_back(5 + 0.08 * i * std::cos(i), 5 + 0.08 * i * std::sin(i)));
        // A new point also bends the curve before it, so the line is compared with a full
        // calculation after every point.
        ASSERT_EQ(line.Positions(), BezierPath::BezierInterpolate(kept)) << i;
    }
}

TEST_F(Sketching, AStrokeHasItsWidthSoftEdgesAndNoTraceOfItsDrafts)
{
    Line& line = contents.BeginLine({.gradientColor = {red}, .width = 0.3});
    for (const QPointF point : {QPointF(1, 2), QPointF(7, 2), QPointF(7, 10)}) {
        line.AddPoint(point);
        contents.Compose();
    }
    // The turn has bent the first curve away from the straight line that it was.
    EXPECT_EQ(At({5, 2}), white);
    for (const QPointF position : line.Positions())
        EXPECT_EQ(At(position), red);

    Stroke({11, 3.1}, {17, 3.1}, black);
    const QImage picture = AtRest();
    double thickness = 0;
    int softPixels = 0;
    // Column 900 is 14 units, halfway along the stroke. Adding up the darkness of the rows
    // measures the width, 0.5 × 64.29 = 32.1 pixels. The two soft pixels are the partly covered
    // rows, one at either edge.
    for (int y = 150; y < 250; ++y) {
        const int shade = qRed(picture.pixel(900, y));
        thickness += 1 - shade / 255.0;
        softPixels += shade > 0 && shade < 255;
    }
    EXPECT_NEAR(thickness, 0.5 * 900 / 14, 0.1);
    EXPECT_EQ(softPixels, 2);
}

TEST_F(Sketching, DripsComeAtIntervalsRunDownAndComeToRest)
{
    Line& line = contents.BeginLine({.gradientColor = {red}, .width = 0.8, .createPaintLines = true});
    for (int frame = 0; frame <= 100; ++frame)
        line.AddPoint({1 + frame * 0.07, 3}, frame * 0.02);
    ASSERT_EQ(line.PaintLines().size(), 12);

    AtRest();
    for (const PaintLine& drip : line.PaintLines()) {
        EXPECT_THAT(drip.secondPoint.y() - 3, AllOf(Ge(0.19), Le(1.3)));
        EXPECT_EQ(At(drip.secondPoint), red);
    }
    // One undo takes the line away together with its drips.
    contents.history.UnDo();
    EXPECT_EQ(AtRest(), contents.canvas.Picture());
}

TEST_F(Sketching, WhatWasDoneLastLiesOnTopAndUndoUncoversTheRestInTurn)
{
    const QPointF spot(4, 7);
    Stroke({2, 7}, {12, 7}, black);
    contents.FillPart(spot, red);
    EXPECT_EQ(At(spot), red);
    EXPECT_EQ(At({11, 7}), black) << "the other half is another part";
    Stroke({4, 5}, {4, 9}, 0xFF00FF00);
    contents.FillPart({1, 1}, blue);

    for (const QRgb color : {blue, 0xFF00FF00, red, black}) {
        EXPECT_EQ(At(spot), color);
        contents.history.UnDo();
    }
    EXPECT_EQ(AtRest(), contents.canvas.Picture());
    EXPECT_FALSE(contents.history.CanUndo());
    for (const QRgb color : {black, red}) {
        contents.history.Redo();
        EXPECT_EQ(At(spot), color);
    }

    // Two elements are in place after the two redos. The new stroke becomes the third and drops
    // the two that were still undone.
    Stroke({12, 1}, {14, 1}, blue);
    EXPECT_EQ(contents.history.elements.size(), 3u);
    EXPECT_FALSE(contents.history.CanRedo());
}

TEST_F(Sketching, AFillFadesInIsCapturedWholeAndIsNotRecordedTwiceInARow)
{
    EXPECT_FALSE(contents.FillPart({9.33, 7}, red));
    EXPECT_FALSE(contents.FillPart({-1, 7}, red));
    contents.FillPart({4, 7}, red);
    contents.FillPart({5, 2}, red);
    EXPECT_EQ(contents.history.elements.size(), 1u);

    // This is half of the fade: the green of the fill is 58, so halfway from white it is about
    // 156.
    contents.Advance(1.0 / 14);
    EXPECT_NEAR(qGreen(ColorAt(contents.Compose(), leftHalf)), (255 + qGreen(red)) / 2, 1);
    EXPECT_EQ(ColorAt(contents.Capture(), leftHalf), red);

    // Once undone, the same fill is no longer a repeat and must be taken again.
    contents.history.UnDo();
    contents.FillPart({4, 7}, red);
    EXPECT_EQ(At({4, 7}), red);
}
