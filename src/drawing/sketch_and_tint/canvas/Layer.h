#pragma once

#include <QPainter>

namespace Zult::SketchAndTint::Logic {

/// Something that lies on the picture: a stroke, a stamp or a filled part.
class Layer
{
public:
    Layer() = default;
    virtual ~Layer() = default;
    Q_DISABLE_COPY_MOVE(Layer)

    /// All the pixels that it may touch.
    virtual QRect Bounds() const = 0;
    /// Paints its share of one cell of the canvas, to which the painter is clipped.
    virtual void Paint(QPainter& painter, QRect cell) const = 0;
    /// Lets time pass. False once nothing of it moves any more.
    virtual bool Advance(double seconds) = 0;
    /// Ends at once what must not be captured half-way.
    virtual void Settle() {}

    int sortingOrder = 0;
};

} // namespace Zult::SketchAndTint::Logic
