/*
 * Takes over Qt's message handler, prints each message and files a copy by severity for tests to
 * query. The handler is a plain function, so it finds the watcher through a file-wide pointer.
 * Messages can come from any thread, hence the mutex around the lists.
 */
#include "support/LogWatcher.h"

#include <gtest/gtest.h>

namespace {
LogWatcher* watcher = nullptr;
}

LogWatcher::LogWatcher()
{
    // Set before the handler is installed, because Record uses the pointer without a check.
    watcher = this;
    m_previous = qInstallMessageHandler(Record);
}

LogWatcher::~LogWatcher()
{
    qInstallMessageHandler(m_previous);
}

int LogWatcher::Count(const QString& text) const
{
    const QMutexLocker lock(&m_mutex);
    return int(m_lines.filter(text).size());
}

QStringList LogWatcher::Errors() const
{
    const QMutexLocker lock(&m_mutex);
    return m_errors;
}

QStringList LogWatcher::Warnings() const
{
    const QMutexLocker lock(&m_mutex);
    return m_warnings;
}

void LogWatcher::Clear()
{
    const QMutexLocker lock(&m_mutex);
    m_lines.clear();
    m_errors.clear();
    m_warnings.clear();
}

void LogWatcher::Record(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool fromQml = message.contains(".qml") || message.startsWith("ShaderEffect") ||
                         QByteArray(context.file).endsWith(".qml");
    if (fromQml && (type == QtWarningMsg || type == QtCriticalMsg))
        ADD_FAILURE() << "QML: " << message.toStdString();
    fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, message)));

    const QMutexLocker lock(&watcher->m_mutex);
    watcher->m_lines << message;
    // A critical message enters both lists, a warning only the second.
    if (type == QtCriticalMsg)
        watcher->m_errors << message;
    if (type == QtWarningMsg || type == QtCriticalMsg)
        watcher->m_warnings << message;
}
