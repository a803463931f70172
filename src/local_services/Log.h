/*
 * Defines the logging category that the local services write to.
 */
#pragma once

#include <QLoggingCategory>

inline Q_LOGGING_CATEGORY(logLocalServices, "pavira.local_services")
