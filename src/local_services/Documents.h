#pragma once

#include "cloud/firestore/DocumentSnapshot.h"
#include "local_services/Sqlite.h"

/// The stored documents, by path: "Games/<id>/Questions/<id>".
class Documents
{
public:
    explicit Documents(Sqlite& sqlite);

    DocumentSnapshot Read(const QString& path) const;
    /// In the order of their ids.
    QuerySnapshot List(const QString& collection) const;
    void Put(const QString& path, const Fields& fields);
    void Remove(const QString& path);

    static QString ToText(const Fields& fields);
    static Fields FromText(const QString& text);

private:
    Sqlite& m_sqlite;
};
