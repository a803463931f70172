/*
 * Declares the logging category by which cloud messages can be filtered.
 */
#pragma once

#include <QLoggingCategory>

inline Q_LOGGING_CATEGORY(logCloud, "pavira.cloud")
