#pragma once

#include "platform/Behaviour.h"

/// Moves a form to a set height, clear of an on-screen keyboard, and back.
class FocusInputText : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* movedUI MEMBER MovedUI REQUIRED)
    Q_PROPERTY(double movedY MEMBER movedY)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void Move() { MovedUI->setY(movedY); }
    Q_INVOKABLE void Cancel() { MovedUI->setY(m_savedY); }

    QQuickItem* MovedUI = nullptr;
    double movedY = 0;

protected:
    void Start() override { m_savedY = MovedUI->y(); }

private:
    double m_savedY = 0;
};
