/*
 * Shows a sprite at a fixed random tilt and scales it up from nothing as it lands. Its bounds
 * allow for the full size from the start, so each step repaints the same area.
 */
#include "drawing/sketch_and_tint/canvas/Stamp.h"

namespace Zult::SketchAndTint::Logic {

Stamp::Stamp(Canvas& canvas, QImage sprite, QPointF position)
    : m_canvas(canvas), m_sprite(std::move(sprite)), m_centre(position * canvas.PixelsPerUnit()),
      m_degrees(QRandomGenerator::global()->bounded(-15, 15))
{
}

QRect Stamp::Bounds() const
{
    // A square tilted by 15 degrees reaches about 0.61 of its width, and the bounce adds about a
    // tenth: 0.67.
    const double reach = m_sprite.width() * 0.75; // Room for the tilt and the bounce.
    return QRectF(m_centre, m_centre).adjusted(-reach, -reach, reach, reach).toAlignedRect();
}

void Stamp::Paint(QPainter& painter, QRect) const
{
    painter.setTransform(
        QTransform().translate(m_centre.x(), m_centre.y()).rotate(-m_degrees).scale(m_scale, m_scale));
    painter.drawImage(-QRectF(m_sprite.rect()).center(), m_sprite);
    painter.resetTransform();
}

bool Stamp::Advance(double seconds)
{
    // The cap below yields exactly 1, so this comparison holds.
    if (m_landed == 1)
        return false;
    m_landed = std::min(m_landed + seconds / landingSeconds, 1.0);
    m_scale = QEasingCurve(QEasingCurve::OutBack).valueForProgress(m_landed);
    m_canvas.Invalidate(Bounds());
    return m_landed < 1;
}

} // namespace Zult::SketchAndTint::Logic
