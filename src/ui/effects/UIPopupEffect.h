#pragma once

#include "platform/Behaviour.h"
#include "ui/effects/ProgressStep.h"

/// Pops its item in and out by scale, overshooting on the way. The item starts at scale 0.
class UIPopupEffect : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showOnStart MEMBER showOnStart)
    Q_PROPERTY(bool showOnEnable MEMBER showOnEnable)
    Q_PROPERTY(double maxSize MEMBER maxSize)
    Q_PROPERTY(double maxSpeed MEMBER maxSpeed)
    Q_PROPERTY(double backSpeed MEMBER backSpeed)

public:
    using Behaviour::Behaviour;

    /// Nothing while the item is hidden.
    Q_INVOKABLE void Show() { PopTo(m_currentSize); }
    /// The item stays visible, at scale 0.
    Q_INVOKABLE void Hide() { PopTo(0); }

    bool showOnStart = false;
    bool showOnEnable = false;
    double maxSize = 1.1;
    double maxSpeed = 4;
    double backSpeed = 2;

protected:
    void Awake() override
    {
        m_currentSize = Item()->scale();
        Item()->setScale(0);
    }

    void OnEnable() override
    {
        if (showOnEnable)
            Show();
    }

    void Start() override
    {
        if (showOnStart)
            Show();
    }

    void OnDisable() override
    {
        if (IsAlive())
            Item()->setScale(0);
    }

private:
    void PopTo(double size)
    {
        if (IsActive())
            StartCoroutine(Pop(size));
    }

    Routine Pop(double size)
    {
        co_await StepScale(Item(), maxSize, maxSpeed);
        co_await StepScale(Item(), size, backSpeed);
    }

    double m_currentSize = 1;
};
