/*
 * Defines `logApp`, inline so that several sources can include it.
 */
#pragma once

#include <QLoggingCategory>

inline Q_LOGGING_CATEGORY(logApp, "pavira.app")
