#pragma once

#include "local_services/AccessRules.h"

namespace local {

/// What the app uses of the Firestore protocol: get, runQuery with "=" and IN, and commit, under the
/// deployment's access rules.
class DatabaseService
{
public:
    DatabaseService(Sqlite& sqlite, Documents& documents, const QString& projectId);

    /// For the signed-in `adult`.
    Result<Reply> Answer(const Call& call, const Account& adult);

private:
    Result<Reply> Get(const QString& name, const Account& adult) const;
    Result<Reply> RunQuery(const QString& parentName, const QJsonValue& query, const Account& adult) const;
    Result<Reply> Commit(const QJsonArray& writes, const Account& adult);
    Result<> Apply(const QJsonValue& write, const Account& adult);
    /// The path that a document's full name ends with.
    Result<QString> PathOf(const QString& name) const;

    Sqlite& m_sqlite;
    Documents& m_documents;
    AccessRules m_rules;
    QString m_root;
};

} // namespace local
