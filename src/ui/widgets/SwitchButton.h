#pragma once

#include "platform/Behaviour.h"

/// Announces "on" and "off" by turns.
class SwitchButton : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool defaultSwitchState MEMBER defaultSwitchState)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void SwitchButtons()
    {
        if (std::exchange(defaultSwitchState, !defaultSwitchState))
            emit switchOn();
        else
            emit switchOff();
    }

    /// Whether the next press switches on.
    bool defaultSwitchState = false;

signals:
    void switchOn();
    void switchOff();
};
