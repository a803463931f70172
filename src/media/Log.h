/*
 * Declares the logging category that the media code writes its messages to.
 */
#pragma once

#include <QLoggingCategory>

inline Q_LOGGING_CATEGORY(logMedia, "pavira.media")
