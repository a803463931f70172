/*
 * Declares the logging category shared by the jigsaw code's messages.
 */
#pragma once

#include <QLoggingCategory>

inline Q_LOGGING_CATEGORY(logJigsaw, "pavira.jigsaw")
