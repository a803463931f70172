#pragma once

#include <QImage>
#include <QPainter>

/// Where a photo lies under a square frame, which it always covers. Lengths are the frame's, from its corner.
class PhotoPlacement
{
public:
    static constexpr double zoomOutMin = 1;
    static constexpr double zoomOutMax = 8;

    PhotoPlacement() = default;
    /// Centred, with its smaller side filling the frame.
    PhotoPlacement(QSizeF photo, double frame)
        : m_frame(frame), m_area({}, photo.scaled(frame, frame, Qt::KeepAspectRatioByExpanding))
    {
        m_area.moveCenter(Centre());
    }

    QRectF Area() const { return m_area; }

    void Move(QPointF by)
    {
        m_area.translate(by);
        CheckBounds();
    }

    /// What lies in the middle of the frame stays there.
    void Zoom(double increment)
    {
        const double scale = std::clamp(m_scale + increment, zoomOutMin, zoomOutMax);
        const double factor = scale / std::exchange(m_scale, scale);
        m_area = {Centre() + (m_area.topLeft() - Centre()) * factor, m_area.size() * factor};
        CheckBounds();
    }

    /// What lies under the frame, `side` pixels square, on white.
    QImage Crop(const QImage& photo, int side) const
    {
        const double pixels = photo.width() / m_area.width();
        const QRect under = QRectF(-m_area.topLeft() * pixels, QSizeF(m_frame, m_frame) * pixels).toRect();
        QImage picture(side, side, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter(&picture).drawImage(
            0, 0,
            photo.copy(under & photo.rect())
                .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        return picture;
    }

private:
    QPointF Centre() const { return {m_frame / 2, m_frame / 2}; }

    void CheckBounds()
    {
        m_area.moveTo(std::max(std::min(m_area.x(), 0.0), m_frame - m_area.width()),
                      std::max(std::min(m_area.y(), 0.0), m_frame - m_area.height()));
    }

    double m_frame = 0;
    double m_scale = 1;
    QRectF m_area;
};
