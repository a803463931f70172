/*
 * Each slide runs as a coroutine from wherever the item is at that moment, and a new one replaces
 * the one under way.
 */
#pragma once

#include "platform/Behaviour.h"
#include "ui/effects/ProgressStep.h"

/// Slides its item, which must not be anchored, between where it started and `targetPos`.
class UISlideEffect : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showOnStart MEMBER showOnStart)
    Q_PROPERTY(QPointF targetPos MEMBER targetPos)
    Q_PROPERTY(double speed MEMBER speed)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void Show() { SlideTo(targetPos); }
    Q_INVOKABLE void Hide() { SlideTo(m_startPos); }

    bool showOnStart = false;
    QPointF targetPos;
    double speed = 4;

protected:
    // Kept from before the first slide, as both Hide() and OnDisable() return to it.
    void Awake() override { m_startPos = Item()->position(); }

    void Start() override
    {
        if (showOnStart)
            Show();
    }

    void OnDisable() override
    {
        if (IsAlive())
            Item()->setPosition(m_startPos);
    }

private:
    void SlideTo(QPointF position)
    {
        // Without this, a Hide() during Show() would leave two coroutines pulling the item to
        // different places.
        StopAllCoroutines();
        StartCoroutine(StepPosition(Item(), position, speed));
    }

    QPointF m_startPos;
};
