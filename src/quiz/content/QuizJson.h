#pragma once

#include "platform/Result.h"
#include "quiz/records/Quiz.h"

/// Reads a quiz whose keys are the records' field names. Each question's `type` picks its record, and its
/// `time` is a number of seconds.
Result<QuizPtr> QuizFromJson(const QString& json);
