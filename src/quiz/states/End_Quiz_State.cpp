/*
 * Turns the run's points into stars on entry, with a sound if there is at least one.
 */
#include "quiz/states/End_Quiz_State.h"

#include "audio/Sounds.h"
#include "quiz/play/QuizController.h"

void End_Quiz_State::Next()
{
    if (IsCurrent())
        emit finished();
}

void End_Quiz_State::EnterState()
{
    const auto percent = Scoring::Percent(quizController->GetPoints(), quizController->GetMaxPoints());
    // A quiz with nothing to win has no percentage and shows no stars.
    star->DisplayStart(Scoring::Stars(percent.value_or(0)));
    if (star->Amount() > 0)
        Sounds::Get().Play("win");
}
