#pragma once

#include "quiz/states/AChrono_State.h"

/// Two seconds in which the handler judges the answer and shows its marks.
class Feedback_State : public AChrono_State
{
    Q_OBJECT
    QML_ELEMENT

public:
    using AChrono_State::AChrono_State;

    /// Leaves before the time is up. The flag is cleared on entry, before the handler is asked.
    void SetNext(bool next) { SetFlag(m_next, next); }

protected:
    void EnterState() override;
    State* UpdateState() override { return m_next ? m_leaveState : AChrono_State::UpdateState(); }
    void ExitState() override;
    bool NeedsFrames() const override { return m_next || AChrono_State::NeedsFrames(); }

private:
    bool m_next = false;
};
