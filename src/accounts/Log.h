/*
 * Declares the logging category that the account code writes to.
 */
#pragma once

#include <QLoggingCategory>

inline Q_LOGGING_CATEGORY(logAccounts, "pavira.accounts")
