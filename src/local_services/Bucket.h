#pragma once

#include "local_services/DemoFiles.h"
#include "local_services/Signer.h"
#include "local_services/Sqlite.h"

namespace local {

/// The uploaded files, in front of the demo's, and what the app uses of the Storage protocol over them.
class Bucket
{
public:
    Bucket(Sqlite& sqlite, QString folder, const DemoFiles& demo);

    /// A download shows the file's own token; every other call needs an adult's. The paths start at "o".
    static bool IsDownload(const Call& call);
    /// `adult` is the id of the caller's account, empty for a download.
    Result<Reply> Answer(const Call& call, const QString& adult);

    Result<Reply> Read(const QString& path) const;
    /// A file is written once, then again only by the account that wrote it: never one of the demo's. One
    /// that no account owns, put here or stored before files had owners, goes to the first that writes it.
    Result<> Put(const QString& path, const QByteArray& content, const QByteArray& contentType,
                 const QString& owner = {});
    /// The paths of the uploaded files.
    QStringList List() const;

private:
    Result<Reply> Upload(const Call& call, const QString& adult);
    Result<Reply> Describe(const QString& path) const;
    std::optional<QByteArray> UploadedType(const QString& path) const;

    Sqlite& m_sqlite;
    QString m_folder;
    const DemoFiles& m_demo;
    Signer m_signer;
};

} // namespace local
