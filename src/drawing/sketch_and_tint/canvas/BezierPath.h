#pragma once

#include <QList>
#include <QPointF>

/// Smooths a stroke's points into cubic curves, one from each point to the next. A curve depends only on its
/// two ends and their neighbours, so a new point changes the last curve and no other.
namespace Zult::SketchAndTint::Logic::BezierPath {

/// The samples of the curve that starts at `points[index]`, without that point itself.
QList<QPointF> SampleCurve(const QList<QPointF>& points, qsizetype index);
/// The samples of the whole stroke; none for fewer than two points.
QList<QPointF> BezierInterpolate(const QList<QPointF>& points);

} // namespace Zult::SketchAndTint::Logic::BezierPath
