#pragma once

#include "drawing/sketch_and_tint/canvas/Canvas.h"

#include <QVector3D>

namespace Zult::SketchAndTint::Logic {

/// A region of the picture that the fill tool colours as a whole. Its colour fades toward `targetColor`.
class ShapePart : public Layer
{
public:
    /// Below every stroke.
    static constexpr int initialSortingOrder = 0;

    /// The region around a pixel of the canvas's picture; null on an outline or outside.
    static std::unique_ptr<ShapePart> Cut(Canvas& canvas, QPoint pixel);

    bool Contains(QPoint pixel) const;
    QColor TargetColor() const { return m_targetColor; }
    void SetColor(QColor color, int order);
    /// Back to the colour that the picture has there: white, on a page not coloured yet.
    void ApplyInitialColor() { SetColor(m_initialColor, initialSortingOrder); }

    QRect Bounds() const override { return m_bounds; }
    void Paint(QPainter& painter, QRect cell) const override;
    bool Advance(double seconds) override;
    void Settle() override { Advance(1); }

private:
    ShapePart(Canvas& canvas, QRect bounds, QImage shades, QColor color);

    Canvas& m_canvas;
    const QRect m_bounds;
    /// Each pixel's index is its brightness: 255 inside, less on an outline's soft edge, 0 outside.
    QImage m_shades;
    const QColor m_initialColor;
    QColor m_targetColor;
    QVector3D m_color;
    bool m_fading = false;
};

} // namespace Zult::SketchAndTint::Logic
