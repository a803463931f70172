#pragma once

#include "local_services/Documents.h"
#include "local_services/Exchange.h"

/// What the app uses of the Firestore protocol: get, runQuery with "=" and IN, and commit.
class DatabaseService
{
public:
    DatabaseService(Sqlite& sqlite, Documents& documents, const QString& projectId);

    Result<Reply> Answer(const Call& call);

private:
    Result<Reply> Get(const QString& name) const;
    Result<Reply> RunQuery(const QString& parentName, const QJsonValue& query) const;
    Result<Reply> Commit(const QJsonArray& writes);
    Result<> Apply(const QJsonValue& write);
    /// The path that a document's full name ends with.
    Result<QString> PathOf(const QString& name) const;

    Sqlite& m_sqlite;
    Documents& m_documents;
    QString m_root;
};
