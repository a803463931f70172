#pragma once

#include "quiz/records/QuestionData.h"

/// How an answer was judged. A teacher will correct one that has to `Wait`.
enum class Verdict { None, True, False, Wait };

/// A multiple choice is right when exactly the right answers are chosen.
bool IsRightChoice(const QuestionClassicData& question, const QStringList& chosenIds);

/// What the explanation shows: the feedback if it is filled, or else one made from the right answer.
FeedbackData Explain(const QuestionData& question, Verdict verdict, FeedbackData feedback);
