/*
 * Defines the logging category that the drawing code writes its messages to.
 */
#pragma once

#include <QLoggingCategory>

inline Q_LOGGING_CATEGORY(logDrawing, "pavira.drawing")
