#pragma once

#include "quiz/states/State.h"

/// Carries a quiz from state to state, one change a frame at most.
class StateMachine : public Behaviour
{
    Q_OBJECT
    QML_NAMED_ELEMENT(QuizStateMachine)
    Q_PROPERTY(bool idle READ IsIdle NOTIFY currentStateChanged)

public:
    using Behaviour::Behaviour;

    void ChangeState(State* p_newState);
    /// Leaves the current state for none.
    Q_INVOKABLE void Stop() { SwitchTo(nullptr); }
    /// Drops the current state without its exit step, and the next one.
    void Clear();
    /// Entered at the next frame, if the machine is idle then: a current state chooses its own successor.
    void SetNextState(State* pState);

    State* CurrentState() const { return m_currentState; }
    bool IsIdle() const { return !m_currentState; }

signals:
    void currentStateChanged();

protected:
    void Update() override;

private:
    void SwitchTo(State* state);
    void DropCurrentState();
    void FollowState();

    State* m_currentState = nullptr;
    State* m_nextState = nullptr;
};
