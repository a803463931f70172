#pragma once

#include "accounts/gate/ParentalGate.h"
#include "foundation/ServiceLocator.h"

/// Holds the countdown still while the adult's settings are open.
class AccountSettings : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Behaviour::Behaviour;

    /// The settings open. A countdown that is not running is left alone.
    Q_INVOKABLE void TogglePause()
    {
        if (!m_gate || !m_gate->IsTimerStarted())
            return;
        m_gate->PauseTimer();
        m_paused = true;
    }

    /// The settings close.
    Q_INVOKABLE void ResumeTimer()
    {
        if (std::exchange(m_paused, false))
            m_gate->StartTimer();
    }

protected:
    void Awake() override
    {
        m_gate = ServiceLocator::GetService<ParentalGate>();
        connect(m_gate, &ParentalGate::timerStopped, this, [this] { m_paused = false; });
    }

private:
    QPointer<ParentalGate> m_gate;
    bool m_paused = false;
};
