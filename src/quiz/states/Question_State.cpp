/*
 * Resets the flags of the answer state before the next question's handler can set them, then
 * selects and displays that question.
 */
#include "quiz/states/Question_State.h"

#include "quiz/play/QuizController.h"

void Question_State::EnterState()
{
    m_next = false;
    m_leaveState->ClearFlags();
    quizController->SelectQuestion();
    quizController->CurrentQuestionHandler()->DisplayQuestion();
}
