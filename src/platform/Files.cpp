/*
 * Reads and writes whole files, and reports a failure as an `Error` with the path and the reason.
 */
#include "platform/Files.h"

#include <QDir>
#include <QSaveFile>

Result<QByteArray> Files::Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Error{"Cannot read " + path + ": " + file.errorString()};
    return file.readAll();
}

Result<> Files::Write(const QString& path, const QByteArray& content)
{
    // The result is not checked: without the folder, opening the file fails below and reports it.
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    // Left to itself, commit() overlooks a failure to write out its buffer.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush() ||
        !file.commit())
        return Error{"Cannot write " + path + ": " + file.errorString()};
    return {};
}
