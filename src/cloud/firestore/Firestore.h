#pragma once

#include "cloud/FirebaseAuth.h"
#include "cloud/firestore/References.h"
#include "cloud/firestore/WriteQueue.h"

/// The document database. Every call is made in the signed-in adult's name, and a read sees the writes that
/// were started before it.
class Firestore
{
public:
    /// The writes that the database has not confirmed yet are kept in the app's `dataFolder`.
    Firestore(const Deployment::Firebase& project, FirebaseAuth& auth, const QString& dataFolder);
    Q_DISABLE_COPY_MOVE(Firestore)

    CollectionReference Collection(const QString& name) { return {this, {name}}; }

private:
    friend class DocumentReference;
    friend class Query;

    static bool IsValidId(const QString& id);
    static Result<> Check(const QStringList& path);
    QString NameOf(const QStringList& path) const;
    QString UrlOf(const QStringList& path) const;

    Task<DocumentSnapshot> Read(QStringList path);
    Task<QuerySnapshot> Search(QStringList collection, QJsonObject query);
    /// See `WriteQueue::Push`.
    Task<QString> Write(QStringList path, QJsonObject write, QJsonObject lookup = {},
                        QJsonObject standIn = {});

    FirebaseAuth& m_auth;
    QString m_origin;
    QString m_root;
    WriteQueue m_writes;
};
