#pragma once

#include "quiz/states/Player_Input_State.h"

/// The statement of the next question, until its handler has put up the answer area.
class Question_State : public State
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Player_Input_State* leaveState MEMBER m_leaveState)

public:
    using State::State;

    /// The answer area is on screen. The flag stays set until the next question.
    void SetNext(bool next) { SetFlag(m_next, next); }
    bool IsNext() const { return m_next; }

protected:
    void EnterState() override;
    State* UpdateState() override { return m_next ? m_leaveState : nullptr; }
    void ExitState() override {}
    bool NeedsFrames() const override { return m_next; }

private:
    Player_Input_State* m_leaveState = nullptr;
    bool m_next = false;
};
