/*
 * Declares the logging category for foundation code, inline so that several sources can include
 * it.
 */
#pragma once

#include <QLoggingCategory>

inline Q_LOGGING_CATEGORY(logFoundation, "pavira.foundation")
