#pragma once

#include "platform/Behaviour.h"
#include "platform/Clock.h"

/// Turns an item for as long as its own is shown.
class UISpinner : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double angularSpeed MEMBER angularSpeed)
    Q_PROPERTY(QQuickItem* spinner MEMBER spinner)

public:
    using Behaviour::Behaviour;

    /// Degrees per game second, anticlockwise.
    double angularSpeed = 180;
    /// The component's own item unless set.
    QQuickItem* spinner = nullptr;

protected:
    void Awake() override { SetUpdating(true); }

    void Update() override
    {
        auto* item = spinner ? spinner : Item();
        item->setRotation(std::fmod(item->rotation() - angularSpeed * Clock::Get().DeltaTime(), 360));
    }
};
