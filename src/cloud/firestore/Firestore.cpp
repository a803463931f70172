/*
 * Reads, searches and writes documents over the database's REST interface, checking the path first
 * in all three cases. A read or search then flushes the write queue, so that it sees earlier
 * writes, and sends a signed request. A write only goes into the queue, which sends it and tries
 * again after a lost connection. Full names go unencoded into request bodies, while URLs have
 * their segments percent-encoded.
 */
#include "cloud/firestore/Firestore.h"

#include <QDir>
#include <QUrl>

namespace {

constexpr int notFound = 404;
constexpr auto unconfirmedWrites = "unconfirmed-writes";
/// Where earlier versions kept them.
constexpr auto formerUnconfirmedWrites = "pending-writes";

DocumentSnapshot SnapshotOf(const QJsonValue& document)
{
    return {document["name"].toString().section('/', -1), FieldValue::FieldsFromWire(document["fields"])};
}

} // namespace

// m_origin and m_root are declared before m_writes, so UrlOf works as soon as the queue exists.
// The folder ends in the project id, which keeps one project's writes from being sent to another.
Firestore::Firestore(const Deployment::Firebase& project, FirebaseAuth& auth, const QString& dataFolder)
    : m_auth(auth), m_origin(project.firestoreOrigin),
      m_root("projects/" + project.projectId + "/databases/(default)/documents"),
      m_writes(
          auth, [this](const QStringList& path) { return UrlOf(path); },
          dataFolder + '/' + unconfirmedWrites + '/' + project.projectId,
          dataFolder + '/' + formerUnconfirmedWrites + '/' + project.projectId)
{
    // rmdir removes only an empty folder, so it stays while another project still has writes
    // there.
    QDir(dataFolder).rmdir(formerUnconfirmedWrites);
}

bool Firestore::IsValidId(const QString& id)
{
    // A "/" would add a level to the path, and "." or ".." can be resolved away in a URL.
    return !id.isEmpty() && id != "." && id != ".." && !id.contains('/');
}

Result<> Firestore::Check(const QStringList& path)
{
    if (!std::ranges::all_of(path, IsValidId))
        return Error{"Not a path in the database: \"" + path.join('/') + '"'};
    return {};
}

QString Firestore::NameOf(const QStringList& path) const
{
    return m_root + '/' + path.join('/');
}

QString Firestore::UrlOf(const QStringList& path) const
{
    QString url = m_origin + "/v1/" + m_root;
    for (const QString& segment : path)
        url += '/' + QString::fromLatin1(QUrl::toPercentEncoding(segment));
    return url;
}

Task<DocumentSnapshot> Firestore::Read(QStringList path)
{
    if (const auto valid = Check(path); !valid)
        co_return valid.error();
    // If an earlier write to this document is held up, the read fails rather than give old
    // content.
    if (const auto flushed = co_await m_writes.Flush(path.join('/')); !flushed)
        co_return flushed.error();

    const auto document = co_await m_auth.SendSigned(JsonCall::Get(UrlOf(path)));
    if (document)
        co_return SnapshotOf(*document);
    if (document.error().status == notFound)
        co_return DocumentSnapshot{.id = path.last(), .exists = false};
    co_return document.error();
}

Task<QuerySnapshot> Firestore::Search(QStringList collection, QJsonObject query)
{
    if (const auto valid = Check(collection); !valid)
        co_return valid.error();
    if (const auto flushed = co_await m_writes.Flush(collection.join('/')); !flushed)
        co_return flushed.error();

    // A query is posted to the parent: for Games/g1/Questions that is Games/g1, and the
    // collection's own name stands in the query's "from". A top-level collection has the
    // documents' root as its parent.
    const QString url = UrlOf(collection.first(collection.size() - 1)) + ":runQuery";
    const auto rows = co_await m_auth.SendSigned(JsonCall::Post(url, {{"structuredQuery", query}}));
    if (!rows)
        co_return rows.error();

    QuerySnapshot found;
    for (const QJsonValue& row : rows->toArray()) {
        // The rows are streamed, so a failure can follow a success status.
        if (row["error"].isObject())
            co_return Error{row["error"]["message"].toString()};
        if (row["document"].isObject())
            found << SnapshotOf(row["document"]);
    }
    co_return found;
}

Task<QString> Firestore::Write(QStringList path, QJsonObject write, QJsonObject lookup, QJsonObject standIn)
{
    if (const auto valid = Check(path); !valid)
        co_return valid.error();
    co_return co_await m_writes.Push(path.join('/'), write, lookup, standIn);
}
