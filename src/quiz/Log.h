/*
 * Defines the Qt logging category that the quiz code's messages go under.
 */
#pragma once

#include <QLoggingCategory>

inline Q_LOGGING_CATEGORY(logQuiz, "pavira.quiz")
