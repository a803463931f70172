#pragma once

#include <QObject>
#include <QPointF>
#include <QQmlEngine>

/// How far a picture is enlarged and moved inside its frame, which it always covers. Lengths are shares of
/// the frame, so frames of any size that show one `PinchZoom` stay in step.
class PinchZoom : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A question's handler owns it")
    Q_PROPERTY(double factor READ Factor NOTIFY changed)
    Q_PROPERTY(QPointF corner READ Corner NOTIFY changed)

public:
    static constexpr double minimum = 1;
    static constexpr double maximum = 4;

    using QObject::QObject;

    /// What lies under the point (x, y) stays there.
    Q_INVOKABLE void ZoomBy(double ratio, double x, double y)
    {
        const double factor = std::clamp(m_factor * ratio, minimum, maximum);
        const QPointF focus(x, y);
        Set(factor, focus + (m_corner - focus) * (factor / m_factor));
    }
    Q_INVOKABLE void MoveBy(double dx, double dy) { Set(m_factor, m_corner + QPointF(dx, dy)); }
    void Reset() { Set(minimum, {}); }

    double Factor() const { return m_factor; }
    /// Where the picture's top left corner lies.
    QPointF Corner() const { return m_corner; }

signals:
    void changed();

private:
    void Set(double factor, QPointF corner)
    {
        m_factor = factor;
        m_corner = {std::clamp(corner.x(), 1 - factor, 0.0), std::clamp(corner.y(), 1 - factor, 0.0)};
        emit changed();
    }

    double m_factor = minimum;
    QPointF m_corner;
};
