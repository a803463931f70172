#pragma once

#include "platform/Behaviour.h"

/// Shows part of a `world` item in its own item: `position` at the centre, and `orthographicSize` world units
/// from there to the top. The first active one is the scene's main camera.
class WorldCamera : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* world MEMBER world REQUIRED)
    Q_PROPERTY(QPointF position READ Position WRITE SetPosition NOTIFY changed)
    Q_PROPERTY(double orthographicSize READ OrthographicSize WRITE SetOrthographicSize NOTIFY changed)

public:
    using Behaviour::Behaviour;

    /// `camera` if there is one, else the main camera; logs an error about `user` when there is neither.
    static WorldCamera* OrMain(WorldCamera* camera, const Behaviour* user);

    QPointF Position() const { return m_position; }
    void SetPosition(QPointF position) { Assign(m_position, position, &WorldCamera::changed); }
    double OrthographicSize() const { return m_size; }
    void SetOrthographicSize(double size) { Assign(m_size, size, &WorldCamera::changed); }

    QQuickItem* world = nullptr;

signals:
    void changed();

protected:
    void Awake() override;

private:
    void PlaceWorld();

    QPointF m_position;
    double m_size = 5;
};
