/*
 * Calls Show on enabling or on start, as the flags say, and offers derived classes a routine that
 * walks their list.
 */
#pragma once

#include "platform/Behaviour.h"

/// The base of the effects that start the members of a list one after another.
class EffectSequence : public Behaviour
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool showOnStart MEMBER showOnStart)
    Q_PROPERTY(bool showOnEnable MEMBER showOnEnable)
    Q_PROPERTY(double delayBetwween MEMBER delayBetwween)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE virtual void Show() = 0;

    bool showOnStart = false;
    bool showOnEnable = false;
    double delayBetwween = 1;

protected:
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

    // The list is taken by value because the routine outlives the call that started it. The delay
    // runs from one start to the next, whether or not the effect has finished: with a delay of 1,
    // effects start at 0, 1 and 2 seconds.
    template <class Effect>
    Routine InTurn(QList<Effect*> effects, void (Effect::*start)())
    {
        for (auto* effect : effects) {
            (effect->*start)();
            co_await WaitForSeconds(delayBetwween);
        }
    }
};
