#pragma once

#include "drawing/sketch_and_tint/canvas/Canvas.h"

namespace Zult::SketchAndTint::Logic {

/// A small picture, put down a little askew. It lands with a bounce.
class Stamp : public Layer
{
public:
    /// In world units.
    static constexpr double size = 2.2;

    /// `sprite` has the size in pixels that the stamp is to have.
    Stamp(Canvas& canvas, QImage sprite, QPointF position);

    QRect Bounds() const override;
    void Paint(QPainter& painter, QRect cell) const override;
    bool Advance(double seconds) override;
    void Settle() override { Advance(landingSeconds); }

private:
    static constexpr double landingSeconds = 0.25;

    Canvas& m_canvas;
    const QImage m_sprite;
    const QPointF m_centre;
    const int m_degrees;
    double m_landed = 0;
    double m_scale = 0;
};

} // namespace Zult::SketchAndTint::Logic
