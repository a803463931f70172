#pragma once

#include "platform/Behaviour.h"

/// Tilts an item towards the pointer. The item binds its `transform` to `angles`, as `TiltedItem` does.
class TiltWindow : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QPointF range MEMBER range)
    Q_PROPERTY(QPointF angles READ Angles NOTIFY anglesChanged)

public:
    using Behaviour::Behaviour;

    /// Degrees about the horizontal (x) and the vertical (y) axis.
    QPointF Angles() const { return {-m_rot.y() * range.y(), -m_rot.x() * range.x()}; }

    /// The tilt, in degrees, with the pointer at the side (x) and at the top (y) of the window.
    QPointF range{9, 3};

signals:
    void anglesChanged();

protected:
    void Awake() override;
    void Update() override;

private:
    QPointF m_target;
    QPointF m_rot;
};
