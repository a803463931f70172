#pragma once

#include "platform/Behaviour.h"

/// Scales its item, or makes it pulse, while the pointer is over it. A press brings it back.
class UIResizer : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double newSize MEMBER newSize)
    Q_PROPERTY(int speed MEMBER speed)
    Q_PROPERTY(bool pingpong MEMBER pingpong)
    Q_PROPERTY(bool automatic MEMBER automatic)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void MouseOver() { SetOver(true); }
    Q_INVOKABLE void MouseExit() { SetOver(false); }

    double newSize = 1.1;
    int speed = 4;
    bool pingpong = false;
    /// Starts as if the pointer were over the item.
    bool automatic = false;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool Contains(QPointF position) const;
    void SetOver(bool over);
    Routine Pulse();

    double m_initialSize = 1;
    bool m_over = false;
    bool m_pointerInside = false;
};
