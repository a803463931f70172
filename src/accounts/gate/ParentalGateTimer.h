/*
 * Mirrors the gate's countdown as text that a label can bind to: it finds the gate once, on
 * waking, and then follows its signal. Without a gate the text stays empty.
 */
#pragma once

#include "accounts/gate/ParentalGate.h"
#include "foundation/ServiceLocator.h"

/// The countdown, for a label.
class ParentalGateTimer : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString timerText READ TimerText NOTIFY timerTextChanged)

public:
    using Behaviour::Behaviour;

    QString TimerText() const { return m_timerText; }

signals:
    void timerTextChanged();

protected:
    void Awake() override
    {
        const auto* gate = ServiceLocator::FindService<ParentalGate>();
        if (!gate)
            return;
        const auto refresh = [this, gate] {
            Assign(m_timerText, gate->DisplayCountdown(), &ParentalGateTimer::timerTextChanged);
        };
        connect(gate, &ParentalGate::countdownChanged, this, refresh);
        // The signal tells only of later changes, so the first text is fetched here.
        refresh();
    }

private:
    QString m_timerText;
};
