#pragma once

#include "platform/Behaviour.h"

/// Gives every button and toggle of the screen a short punch when it is pressed.
class ClickDetector : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Behaviour::Behaviour;

protected:
    void Awake() override;

private:
    Routine Punch(QPointer<QQuickItem> item);

    RoutineHandle m_punch;
};
