#pragma once

#include <QPainter>

namespace Zult::SketchAndTint::Logic {

/// A drip that runs down from a stroke and narrows as it goes. Sizes are in world units.
struct PaintLine {
    /// Draws its drop, its widths and its speed at random.
    static PaintLine Create(QPointF point, double strokeWidth, QColor color);

    /// False once it has come to rest.
    bool Advance(double seconds);
    QRect Bounds(double pixelsPerUnit) const;
    void Paint(QPainter& painter, double pixelsPerUnit) const;

    QColor color;
    QPointF firstPoint, secondPoint, targetPoint;
    double startWidth = 0, endWidth = 0, targetWidth = 0;
    double lerpSpeed = 0;
    bool isLerping = true;
};

} // namespace Zult::SketchAndTint::Logic
