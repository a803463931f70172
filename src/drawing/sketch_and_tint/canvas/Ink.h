#pragma once

#include "drawing/sketch_and_tint/canvas/Canvas.h"

#include <QHash>

namespace Zult::SketchAndTint::Logic {

/// The pixels of one stroke, kept only for the cells of the canvas that it touches. Places are in pixels.
class Ink
{
public:
    /// With `under`, this is a draft over that ink: each cell it touches starts as a copy of the one below.
    explicit Ink(Canvas& canvas, const Ink* under = nullptr) : m_canvas(canvas), m_under(under) {}

    /// A line with round ends and smooth edges. `grainy` lets the paper show through, like a pencil.
    void DrawSegment(QLineF segment, double radius, QRgb color, bool grainy);
    /// A square picture, turned to lie along `degrees`.
    void DrawSprite(const QImage& sprite, QPointF centre, double degrees);
    void Clear();

    /// Null where there is no ink.
    const QImage* Cell(QPoint corner) const;
    QRect Bounds() const { return m_bounds; }

private:
    /// Calls `draw` with the image and the corner of each cell that the rectangle touches.
    void Edit(QRect rect, const std::function<void(QImage&, QPoint)>& draw);

    Canvas& m_canvas;
    const Ink* m_under;
    QHash<QPoint, QImage> m_cells;
    QRect m_bounds;
};

} // namespace Zult::SketchAndTint::Logic
