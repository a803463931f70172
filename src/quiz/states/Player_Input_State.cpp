/*
 * Runs the child's turn: entry opens the handler's input, each timed frame passes it the
 * countdown, and a submit leads out.
 */
#include "quiz/states/Player_Input_State.h"

#include "quiz/play/QuizController.h"

void Player_Input_State::ClearFlags()
{
    SetSubmit(false);
    SetNoTime(false);
    SetFreeze(false);
}

void Player_Input_State::EnterState()
{
    m_stateDuration = double(quizController->CurrentQuestionData()->time.count());
    // A zero duration means untimed, so UpdateState returns before it would divide by zero.
    m_noTime = m_noTime || m_stateDuration == 0;
    AChrono_State::EnterState();
    quizController->CurrentQuestionHandler()->BeginInput();
    if (!m_noTime)
        quizController->CurrentQuestionHandler()->SetTimer(0, TimeLeft());
}

State* Player_Input_State::UpdateState()
{
    // Tested before `m_noTime`, or an untimed question could never be left.
    if (m_submit)
        return m_leaveState;
    if (m_noTime)
        return nullptr;
    State* next = AChrono_State::UpdateState();
    const double left = std::max(TimeLeft(), 0.0);
    // With 4 s left of 10, the handler gets 0.6 and 4.
    quizController->CurrentQuestionHandler()->SetTimer(1 - left / m_stateDuration, left);
    return next;
}

void Player_Input_State::ExitState()
{
    m_submit = false;
    quizController->CurrentQuestionHandler()->EndInput();
}
