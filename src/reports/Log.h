/*
 * Holds the logging category shared by the report sources, inline so that several can include it.
 */
#pragma once

#include <QLoggingCategory>

inline Q_LOGGING_CATEGORY(logReports, "pavira.reports")
