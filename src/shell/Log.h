/*
 * Defines the shell's logging category; `inline` lets several sources include the definition.
 */
#pragma once

#include <QLoggingCategory>

inline Q_LOGGING_CATEGORY(logShell, "pavira.shell")
