/*
 * Fetches the quiz controller at start, for the derived states to use.
 */
#include "quiz/states/State.h"

#include "foundation/ServiceLocator.h"
#include "quiz/play/QuizController.h"

void State::Start()
{
    quizController = ServiceLocator::GetService<QuizController>();
}
