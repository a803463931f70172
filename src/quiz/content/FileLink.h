#pragma once

#include <QList>
#include <QString>

/// A file of the bucket whose download URL a record still lacks.
struct FileLink {
    QString path;
    QString* url;   ///< The record's field.
    QString suffix; ///< For a sound, "$" and its MIME subtype.

    /// An empty `downloadUrl` stands for a lookup that failed.
    void Resolve(const QString& downloadUrl) const
    {
        *url = downloadUrl.isEmpty() ? QString("") : downloadUrl + suffix;
    }
};
using FileLinks = QList<FileLink>;
