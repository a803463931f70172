/*
 * Subtracts each frame's time until nothing is left, then emits timeOut and hands over
 * m_leaveState.
 */
#include "quiz/states/AChrono_State.h"

#include "platform/Clock.h"

State* AChrono_State::UpdateState()
{
    if (m_freeze)
        return nullptr;
    m_coldown -= Clock::Get().DeltaTime();
    if (m_coldown > 0)
        return nullptr;
    emit timeOut();
    return m_leaveState;
}
