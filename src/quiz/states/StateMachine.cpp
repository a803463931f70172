#include "quiz/states/StateMachine.h"

#include "quiz/Log.h"

void StateMachine::ChangeState(State* p_newState)
{
    qCInfo(logQuiz) << "Change State called";
    if (!p_newState)
        qCInfo(logQuiz) << "new State should not be null";
    SwitchTo(p_newState);
}

void StateMachine::Update()
{
    if (State* next = m_currentState->UpdateState())
        ChangeState(next);
}

void StateMachine::SwitchTo(State* state)
{
    if (m_currentState) {
        disconnect(m_currentState, &State::flagsChanged, this, nullptr);
        m_currentState->ExitState();
        m_currentState->SetCurrent(false);
    }
    Assign(m_currentState, state, &StateMachine::currentStateChanged);
    if (state) {
        state->SetCurrent(true);
        state->EnterState();
        connect(state, &State::flagsChanged, this, &StateMachine::FollowState);
    }
    FollowState();
}

void StateMachine::FollowState()
{
    SetUpdating(m_currentState && m_currentState->NeedsFrames());
}
