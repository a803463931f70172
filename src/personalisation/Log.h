/*
 * Defines the avatar code's logging category, inline so that several source files can include it.
 */
#pragma once

#include <QLoggingCategory>

inline Q_LOGGING_CATEGORY(logPersonalisation, "pavira.personalisation")
