#include "Figure.h"
#include "drawing/sketch_and_tint/DrawingContents.h"
#include "drawing/sketch_and_tint/canvas/BezierPath.h"

#include <QElapsedTimer>

#include <cmath>
#include <numeric>

using namespace Zult::SketchAndTint::Logic;

namespace {

constexpr int turns = 15;
/// A point's cost depends on the cells that it happens to touch, so each is taken with its neighbours.
constexpr int neighbours = 10;

/// Loops all over the page. They repeat after 1980 points, so the 2000th makes the very move of the 20th.
QList<QPointF> Scribble(int count)
{
    QList<QPointF> points;
    for (int i = 0; i < count; ++i) {
        const double angle = 2 * M_PI * i / 1980;
        const QPointF centre(9 + 6 * std::sin(angle), 7 + 4 * std::sin(2 * angle));
        points << centre + 1.5 * QPointF(std::cos(35 * angle), std::sin(35 * angle));
    }
    return points;
}

/// What a stroke's 2000th point costs over its 20th: smoothing, inking, and composing the picture.
const Figure stroke("stroke", 2, [] {
    QImage page(1200, 900, QImage::Format_RGB32);
    page.fill(Qt::white);
    const QList<QPointF> points = Scribble(2000 + neighbours);
    QList<double> best(points.size(), qInf());

    for (int turn = 0; turn < turns; ++turn) {
        DrawingContents contents;
        contents.SetSprite(page);
        Line& line = contents.BeginLine({.gradientColor = {Qt::red, Qt::green, Qt::blue}, .width = 0.45});
        for (qsizetype i = 0; i < points.size(); ++i) {
            QElapsedTimer timer;
            timer.start();
            line.AddPoint(points[i]);
            contents.Compose();
            best[i] = std::min(best[i], double(timer.nsecsElapsed()));
        }
        if (line.Positions() != BezierPath::BezierInterpolate(points))
            return qInf();
    }
    const auto costOf = [&](int nth) {
        return std::accumulate(best.begin() + nth - neighbours, best.begin() + nth + neighbours, 0.0);
    };
    return costOf(2000) / costOf(20);
});

} // namespace
