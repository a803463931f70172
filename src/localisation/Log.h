/*
 * Defines the logging category inline, so including sources share one definition.
 */
#pragma once

#include <QLoggingCategory>

inline Q_LOGGING_CATEGORY(logLocalisation, "pavira.localisation")
