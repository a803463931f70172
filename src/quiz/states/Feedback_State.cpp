/*
 * Restarts the countdown and then lets the handler show its marks; the question is hidden on
 * leaving, whether the time ran out or not.
 */
#include "quiz/states/Feedback_State.h"

#include "quiz/play/QuizController.h"

void Feedback_State::EnterState()
{
    m_next = false;
    AChrono_State::EnterState();
    quizController->CurrentQuestionHandler()->DisplayFeedback();
}

void Feedback_State::ExitState()
{
    quizController->CurrentQuestionHandler()->HideQuestion();
}
