/*
 * Runs one state at a time: Update takes the current state's successor or, when idle, the queued
 * state, and SwitchTo does the exit and the entry. FollowState turns frames on and off as flags
 * change.
 */
#include "quiz/states/StateMachine.h"

#include "quiz/Log.h"

void StateMachine::ChangeState(State* p_newState)
{
    qCInfo(logQuiz).noquote() << "Change State called:"
                              << (p_newState ? p_newState->metaObject()->className() : "none");
    if (!p_newState)
        qCInfo(logQuiz) << "new State should not be null";
    SwitchTo(p_newState);
}

void StateMachine::Clear()
{
    DropCurrentState();
    Assign(m_currentState, nullptr, &StateMachine::currentStateChanged);
    SetNextState(nullptr);
}

void StateMachine::SetNextState(State* pState)
{
    m_nextState = pState;
    FollowState();
}

void StateMachine::Update()
{
    if (State* next = m_currentState ? m_currentState->UpdateState() : m_nextState)
        ChangeState(next);
}

void StateMachine::SwitchTo(State* state)
{
    if (m_currentState)
        m_currentState->ExitState();
    DropCurrentState();
    // A queued state does not survive a change, even a change to none.
    m_nextState = nullptr;
    Assign(m_currentState, state, &StateMachine::currentStateChanged);
    if (state) {
        state->SetCurrent(true);
        state->EnterState();
        // Connected after EnterState, so flags set during entry call nothing; the FollowState
        // below reads their final values.
        connect(state, &State::flagsChanged, this, &StateMachine::FollowState);
    }
    FollowState();
}

void StateMachine::DropCurrentState()
{
    if (m_currentState) {
        disconnect(m_currentState, &State::flagsChanged, this, nullptr);
        m_currentState->SetCurrent(false);
    }
}

void StateMachine::FollowState()
{
    SetUpdating(m_currentState ? m_currentState->NeedsFrames() : m_nextState != nullptr);
}
