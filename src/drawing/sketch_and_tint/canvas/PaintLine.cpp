/*
 * Makes, moves and paints one drip. Its first point stays where the stroke was, while its second
 * point eases toward a target straight below and its lower width toward a target width. The
 * outline joins a half circle at each of the two points.
 */
#include "drawing/sketch_and_tint/canvas/PaintLine.h"

#include "drawing/common/Easing.h"

#include <QPainterPath>

namespace Zult::SketchAndTint::Logic {

PaintLine PaintLine::Create(QPointF point, double strokeWidth, QColor color)
{
    const auto between = [](double low, double high) {
        return low + QRandomGenerator::global()->bounded(high - low);
    };
    const double width = between(0.2, 0.7) * strokeWidth;
    return {.color = color,
            .firstPoint = point,
            .secondPoint = point,
            .targetPoint = point + QPointF(0, between(0.2, 1.3)),
            .startWidth = width,
            .endWidth = width,
            .targetWidth = between(0.1, 0.4) * strokeWidth,
            .lerpSpeed = between(0.1, 6)};
}

bool PaintLine::Advance(double seconds)
{
    const double step = EasingStep(lerpSpeed, seconds);
    secondPoint += (targetPoint - secondPoint) * step;
    endWidth = std::lerp(endWidth, targetWidth, step);
    // At rest within 0.01 units of the target; the rest of the way is left out.
    isLerping = targetPoint.y() - secondPoint.y() > 0.01;
    return isLerping;
}

QRect PaintLine::Bounds(double pixelsPerUnit) const
{
    // The target width can be the larger one: a start of 0.2 and a target of 0.4 stroke widths are
    // both possible. The bounds use the target point, so they stay the same during the fall.
    const double reach = std::max(startWidth, targetWidth) / 2 * pixelsPerUnit + 1;
    const QRectF axis(firstPoint * pixelsPerUnit, targetPoint * pixelsPerUnit);
    return axis.adjusted(-reach, -reach, reach, reach).toAlignedRect();
}

void PaintLine::Paint(QPainter& painter, double pixelsPerUnit) const
{
    const auto circle = [pixelsPerUnit](QPointF centre, double width) {
        const QPointF half(width / 2, width / 2);
        return QRectF((centre - half) * pixelsPerUnit, (centre + half) * pixelsPerUnit);
    };
    QPainterPath outline;
    // Starts at the right of the upper circle, goes over its top to the left, then down and under
    // the lower circle back to the right. The fill closes the last side.
    outline.arcMoveTo(circle(firstPoint, startWidth), 0);
    outline.arcTo(circle(firstPoint, startWidth), 0, 180);
    outline.arcTo(circle(secondPoint, endWidth), 180, 180);
    painter.fillPath(outline, color);
}

} // namespace Zult::SketchAndTint::Logic
