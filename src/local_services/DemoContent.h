#pragma once

#include "local_services/Accounts.h"
#include "local_services/DemoFiles.h"
#include "local_services/Documents.h"

namespace local {

/// Reads the JSON files of demo/, whose README gives their form. A malformed file throws, with its name.
class DemoContent
{
public:
    /// `filesUrl` followed by a path is the web address of that demo file.
    DemoContent(QString folder, const DemoFiles& files, QString filesUrl);

    /// Applies what has changed in the files since the last time, and keeps what the app has changed.
    void SeedDocuments(Sqlite& sqlite, Documents& documents) const;
    /// Opens each account once: one that was deleted stays so.
    void SeedAccounts(Sqlite& sqlite, Accounts& accounts) const;
    /// "notices" or "banners".
    QJsonArray Announcements(const QString& name) const;

private:
    using Portraits = QHash<QString, QString>;

    QString Fingerprint() const;
    QMap<QString, Fields> ReadDocuments() const;
    QJsonValue Expand(const QJsonValue& json, Portraits& portraits) const;
    QString Portrait(const QString& path) const;

    QString m_folder;
    const DemoFiles& m_files;
    QString m_filesUrl;
};

} // namespace local
