#pragma once

#include "quiz/states/State.h"

/// A state that ends by itself after a time.
class AChrono_State : public State
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(State* leaveState MEMBER m_leaveState)

public:
    using State::State;

    /// Holds the countdown where it stands.
    void SetFreeze(bool freeze) { SetFlag(m_freeze, freeze); }
    bool IsFrozen() const { return m_freeze; }
    double TimeLeft() const { return m_coldown; }

signals:
    void timeOut();

protected:
    void EnterState() override { m_coldown = m_stateDuration; }
    State* UpdateState() override;
    bool NeedsFrames() const override { return !m_freeze; }

    State* m_leaveState = nullptr;
    double m_stateDuration = 2;

private:
    double m_coldown = 2;
    bool m_freeze = false;
};
