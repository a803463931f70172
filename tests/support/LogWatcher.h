#pragma once

#include <QMutex>
#include <QStringList>

/// Records the log for as long as it lives, and fails the test on any warning from QML.
class LogWatcher
{
public:
    LogWatcher();
    ~LogWatcher();

    /// How many lines hold the text.
    int Count(const QString& text) const;
    bool Has(const QString& text) const { return Count(text) > 0; }
    /// The lines logged as errors.
    QStringList Errors() const;
    /// The lines logged as warnings or errors.
    QStringList Warnings() const;
    void Clear();

private:
    static void Record(QtMsgType type, const QMessageLogContext& context, const QString& message);

    mutable QMutex m_mutex;
    QStringList m_lines;
    QStringList m_errors;
    QStringList m_warnings;
    QtMessageHandler m_previous;
};
