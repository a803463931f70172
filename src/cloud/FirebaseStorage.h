#pragma once

#include "cloud/FirebaseAuth.h"

#include <map>

class FirebaseStorage;

/// Names a file of the bucket, which need not exist. With a malformed name, its operations fail.
class StorageReference
{
public:
    const QString& Path() const { return m_path; }

    /// A web address that needs no sign-in.
    Task<QString> GetDownloadUrl() const;
    /// A `contentType` that is no MIME type is stored as plain bytes.
    Task<> PutBytes(const QByteArray& bytes, const QString& contentType = {}) const;

private:
    friend class FirebaseStorage;
    StorageReference(FirebaseStorage* storage, QString path) : m_storage(storage), m_path(std::move(path)) {}

    FirebaseStorage* m_storage;
    QString m_path;
};

/// The deployment's bucket.
class FirebaseStorage
{
public:
    FirebaseStorage(const Deployment::Firebase& project, FirebaseAuth& auth);
    Q_DISABLE_COPY_MOVE(FirebaseStorage)

    /// "Images/<id>/image"
    StorageReference GetReference(const QString& path) { return {this, path}; }
    /// "gs://<bucket>/Images/<id>/image". Other buckets are out of reach.
    StorageReference GetReferenceFromUrl(const QString& url);

    /// Looks these paths up now, side by side, so that asking for their download URLs one after another
    /// costs little more than one round trip.
    void LookAhead(const QStringList& paths);

private:
    friend class StorageReference;
    struct Lookup {
        Task<QString> url;
        double startedAt;
    };

    Task<QString> DownloadUrl(QString path);
    Task<QString> LookUp(QString path);
    Task<> Upload(QString path, QByteArray bytes, QString contentType);
    void ForgetOldLookups();

    FirebaseAuth& m_auth;
    QString m_bucket;
    QString m_objectsUrl;
    std::map<QString, Lookup> m_ahead;
};
