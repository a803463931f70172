/*
 * Defines the logging category that the news banners write to.
 */
#pragma once

#include <QLoggingCategory>

inline Q_LOGGING_CATEGORY(logNews, "pavira.news")
