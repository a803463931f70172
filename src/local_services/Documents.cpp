/*
 * Keeps documents as rows of one table, keyed by collection path and id, with their fields as JSON
 * text. The constructor creates the table the other methods rely on; ToText and FromText convert
 * on the way in and out.
 */
#include "local_services/Documents.h"

#include <QJsonDocument>

namespace {

QStringList CollectionAndId(const QString& path)
{
    // "Games/7/Questions/3" splits into "Games/7/Questions" and "3".
    return {path.section('/', 0, -2), path.section('/', -1)};
}

} // namespace

Documents::Documents(Sqlite& sqlite) : m_sqlite(sqlite)
{
    m_sqlite.Run("CREATE TABLE IF NOT EXISTS documents"
                 " (collection TEXT, id TEXT, fields TEXT, PRIMARY KEY (collection, id))");
}

DocumentSnapshot Documents::Read(const QString& path) const
{
    const QStringList key = CollectionAndId(path);
    const auto rows = m_sqlite.Run("SELECT fields FROM documents WHERE collection = ? AND id = ?", key);
    if (rows.isEmpty())
        return {.id = key.last(), .exists = false};
    return {key.last(), FromText(rows[0][0])};
}

QuerySnapshot Documents::List(const QString& collection) const
{
    QuerySnapshot documents;
    // Ids compare as text, so "10" comes before "9".
    for (const auto& row :
         m_sqlite.Run("SELECT id, fields FROM documents WHERE collection = ? ORDER BY id", {collection}))
        documents.append({row[0], FromText(row[1])});
    return documents;
}

void Documents::Put(const QString& path, const Fields& fields)
{
    // The primary key makes this replace the whole row: fields absent from the new set are gone,
    // not merged.
    m_sqlite.Run("REPLACE INTO documents VALUES (?, ?, ?)", CollectionAndId(path) << ToText(fields));
}

void Documents::Remove(const QString& path)
{
    m_sqlite.Run("DELETE FROM documents WHERE collection = ? AND id = ?", CollectionAndId(path));
}

QString Documents::ToText(const Fields& fields)
{
    return QString::fromUtf8(QJsonDocument(FieldValue::FieldsToWire(fields)).toJson(QJsonDocument::Compact));
}

Fields Documents::FromText(const QString& text)
{
    return FieldValue::FieldsFromWire(QJsonDocument::fromJson(text.toUtf8()).object());
}
