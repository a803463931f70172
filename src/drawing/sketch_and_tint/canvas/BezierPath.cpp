/*
 * Builds a cubic curve between neighbouring points and samples it by halving, more densely where
 * it bends. Handle places the inner control points, SampleBetween collects the points between two
 * ends, and the callers add the ends, so that joints are not doubled.
 */
#include "drawing/sketch_and_tint/canvas/BezierPath.h"

namespace Zult::SketchAndTint::Logic {

namespace {

constexpr double scale = 0.3;
// The square of 0.1: pieces shorter than that are not divided further.
constexpr double smallestSquaredStep = 0.01;
// A cosine, of about 172 degrees; a wider angle counts as straight.
constexpr double straightEnough = -0.99;

double Length(QPointF vector)
{
    return std::hypot(vector.x(), vector.y());
}

QPointF Unit(QPointF vector)
{
    const double length = Length(vector);
    // Points that nearly coincide have no direction, and a zero vector avoids dividing by nothing.
    return length > 1e-5 ? vector / length : QPointF();
}

/// The control point of `points[index]` on the side of its neighbour `index + side`.
QPointF Handle(const QList<QPointF>& points, qsizetype index, int side)
{
    const QPointF point = points[index];
    const QPointF toNeighbour = points[index + side] - point;
    // An end has a single neighbour, so its handle points straight at it.
    if (index == 0 || index == points.size() - 1)
        return point + scale * toNeighbour;
    // Both handles of an inner point lie along the line between its neighbours, so the curves meet
    // without a corner. For (1, 1) between (0, 0) and (2, 0) that line is level, and the next
    // handle is at about (1.42, 1).
    return point + side * scale * Length(toNeighbour) * Unit(points[index + 1] - points[index - 1]);
}

struct Curve {
    QPointF At(double t) const
    {
        const double u = 1 - t;
        return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
    }

    void SampleBetween(double t0, double t1, QList<QPointF>& samples) const
    {
        const QPointF left = At(t0), right = At(t1);
        if (QPointF::dotProduct(left - right, left - right) < smallestSquaredStep)
            return;
        const double t = (t0 + t1) / 2;
        const QPointF middle = At(t);
        // Seen from the middle of a straight piece, the ends lie in opposite directions and the
        // product is -1.
        const bool bends = QPointF::dotProduct(Unit(left - middle), Unit(right - middle)) > straightEnough;
        // The first halving is made even if it looks straight, since the middle of an S-shaped
        // curve can lie on the line between its ends.
        if (!bends && std::abs(t - 0.5) >= 0.0001)
            return;
        SampleBetween(t0, t, samples);
        samples << middle;
        SampleBetween(t, t1, samples);
    }

    QPointF p0, p1, p2, p3;
};

} // namespace

QList<QPointF> BezierPath::SampleCurve(const QList<QPointF>& points, qsizetype index)
{
    // The point after `index` must exist.
    const Curve curve{points[index], Handle(points, index, 1), Handle(points, index + 1, -1),
                      points[index + 1]};
    QList<QPointF> samples;
    curve.SampleBetween(0, 1, samples);
    return samples << curve.p3;
}

QList<QPointF> BezierPath::BezierInterpolate(const QList<QPointF>& points)
{
    if (points.size() < 2)
        return {};
    QList<QPointF> samples{points.first()};
    for (qsizetype index = 0; index + 1 < points.size(); ++index)
        samples << SampleCurve(points, index);
    return samples;
}

} // namespace Zult::SketchAndTint::Logic
