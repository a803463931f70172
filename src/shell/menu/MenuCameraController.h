#pragma once

#include "platform/Behaviour.h"

#include <QVector3D>

/// Moves the menu's camera with the finger or in a glide, and stops it at the ends of the landscape.
/// Its item is the camera's view, in world units; `position` is the world point at the centre of that view.
class MenuCameraController : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector3D position MEMBER m_position NOTIFY positionChanged)
    Q_PROPERTY(QQuickItem* outerLeft MEMBER outerLeft REQUIRED)
    Q_PROPERTY(QQuickItem* outerRight MEMBER outerRight REQUIRED)
    Q_PROPERTY(QQuickItem* hitZone MEMBER hitZone REQUIRED)
    Q_PROPERTY(double speed MEMBER speed)

public:
    using Behaviour::Behaviour;

    QVector3D Position() const { return m_position; }
    bool IsGliding() const { return m_glide.has_value(); }

    Q_INVOKABLE void SetCameraPos(const QVector3D& pTargetPos);
    /// Glides along "x", "y" or "z".
    Q_INVOKABLE void SetCameraPos(const QString& pAxis, double pValue);
    Q_INVOKABLE void SetCameraPosX(double pValue) { SetCameraPos("x", pValue); }

    /// The pointer went down, or moved while held, at this point of the window.
    Q_INVOKABLE void Grab(const QPointF& pointer);
    Q_INVOKABLE void Drag(const QPointF& pointer);

    /// Where the pointer was last seen, in the world.
    QVector3D MousePos() const;
    /// Whether the topmost control under a point of the window is `zone` or a part of it.
    static bool IsHitByRaycast2D(const QPointF& point, QQuickItem* zone);

    QQuickItem* outerLeft = nullptr;
    QQuickItem* outerRight = nullptr;
    QQuickItem* hitZone = nullptr;
    double speed = 1; ///< Of a glide, in world units per second.

signals:
    void positionChanged();

protected:
    void Update() override;
    void OnDisable() override { m_origin.reset(); }

private:
    struct Glide {
        QVector3D startMarker;
        QVector3D endMarker;
        double startTime;
    };

    /// False when an end of the landscape refuses the move.
    bool MoveTo(const QVector3D& newPos);
    bool IsInView(const QQuickItem* marker) const;

    QVector3D m_position;
    QPointF m_pointer;
    std::optional<QVector3D> m_origin;
    std::optional<Glide> m_glide;
};
