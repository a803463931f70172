#pragma once

#include "quiz/states/AChrono_State.h"

/// The child answers, against the question's countdown if it has one. A time-out files no answer.
class Player_Input_State : public AChrono_State
{
    Q_OBJECT
    QML_ELEMENT

public:
    using AChrono_State::AChrono_State;

    void SetSubmit(bool submit) { SetFlag(m_submit, submit); }
    /// A handler may make its question untimed before this state is entered.
    void SetNoTime(bool noTime) { SetFlag(m_noTime, noTime); }
    bool HasNoTime() const { return m_noTime; }
    /// Each question starts with no `submit`, `freeze` or `noTime` of the last one.
    void ClearFlags();

protected:
    void EnterState() override;
    State* UpdateState() override;
    void ExitState() override;
    bool NeedsFrames() const override { return m_submit || (!m_noTime && !IsFrozen()); }

private:
    bool m_submit = false;
    bool m_noTime = false;
};
