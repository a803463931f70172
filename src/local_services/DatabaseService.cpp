/*
 * Answers gets, queries and commits on the stored documents, translating between the protocol's
 * JSON and Fields. PathOf first checks a name and cuts it down to a path; then the document is
 * read and the access rules judge it, before anything is returned or changed. A query is reduced
 * to a flat list of conditions that must all hold. A commit applies its writes in order within one
 * transaction and ends at the first that is refused.
 */
#include "local_services/DatabaseService.h"

#include "cloud/firestore/FieldPath.h"
#include "local_services/WireValues.h"

namespace local {

namespace {

constexpr int maxInValues = 30;
constexpr int maxDepth = 20;
// 1 << 20 is 1,048,576 bytes. Apply measures the document as Documents::ToText writes it, not as
// it was sent.
constexpr int maxDocumentBytes = 1 << 20;

// An equality is kept as a list of one allowed value, so that "=" and IN share a single test in
// RunQuery.
struct Condition {
    QStringList keys;
    FieldList allowed;
};

Error Invalid(const QString& what)
{
    return Refusal(400, "Invalid argument: " + what);
}

FieldValue ValueAt(const Fields& fields, const QStringList& keys)
{
    // Needs at least one key: ConditionsOf and Apply refuse an empty path before they let it get
    // here.
    FieldValue value = fields.value(keys.first());
    for (const QString& key : keys.sliced(1))
        value = value[key];
    return value;
}

/// An absent value removes the field.
void PutAt(Fields& fields, const QStringList& keys, const FieldValue& value)
{
    const QString& key = keys.first();
    if (keys.size() > 1) {
        // The nested map is copied, changed and put back. Setting a.c to 2 in {"a": {"b": 1}}
        // gives {"a": {"b": 1, "c": 2}}.
        Fields nested = fields.value(key).ToMap();
        PutAt(nested, keys.sliced(1), value);
        // Removing a.b where there is no map "a" must change nothing; without this test it would
        // leave an empty map "a" behind. Where "a" was {"b": 1}, it stays as an empty map.
        if (value.Exists() || fields.value(key).GetType() == FieldValue::Type::Map)
            fields.insert(key, nested);
    } else if (value.Exists()) {
        fields.insert(key, value);
    } else {
        fields.remove(key);
    }
}

Result<QList<Condition>> ConditionsOf(const QJsonValue& filter)
{
    // Nested ANDs are flattened into one list. Any other composite has no fieldFilter and so ends
    // in a refusal below.
    if (const QJsonValue composite = filter["compositeFilter"]; composite["op"].toString() == "AND") {
        QList<Condition> all;
        for (const QJsonValue& part : composite["filters"].toArray()) {
            const auto conditions = ConditionsOf(part);
            if (!conditions)
                return conditions;
            all += *conditions;
        }
        return all;
    }

    const QJsonValue test = filter["fieldFilter"];
    if (const auto problem = WireValues::ProblemOfValue(test["value"]))
        return Invalid(*problem);
    const QString operation = test["op"].toString();
    const FieldValue operand = FieldValue::FromWire(test["value"]);
    const Condition condition{FieldPath::Split(test["field"]["fieldPath"].toString()),
                              operation == "IN" ? operand.ToList() : FieldList{operand}};
    if ((operation != "EQUAL" && operation != "IN") || condition.keys.isEmpty() || !operand.Exists())
        return Invalid("a filter is an equality or an IN on a field");
    // An equality always has exactly one value, so only an IN can fail here, when it is empty or
    // has more than 30.
    if (condition.allowed.isEmpty() || condition.allowed.size() > maxInValues)
        return Invalid("IN takes 1 to 30 values");
    return QList{condition};
}

QJsonObject ToWire(const QString& name, const Fields& fields)
{
    return {{"name", name}, {"fields", FieldValue::FieldsToWire(fields)}};
}

} // namespace

DatabaseService::DatabaseService(Sqlite& sqlite, Documents& documents, const QString& projectId)
    : m_sqlite(sqlite), m_documents(documents), m_rules(documents),
      m_root("projects/" + projectId + "/databases/(default)/documents")
{
}

Result<Reply> DatabaseService::Answer(const Call& call, const Account& adult)
{
    if (call.method == "GET")
        return Get(call.path, adult);
    if (call.method == "POST" && call.path == m_root + ":commit" && call.Json()["writes"].isArray())
        return Commit(call.Json()["writes"].toArray(), adult);
    // Only the part after the last colon is cut off, so a colon earlier in the parent's name is
    // kept.
    if (call.method == "POST" && call.path.endsWith(":runQuery"))
        return RunQuery(call.path.section(':', 0, -2), call.Json()["structuredQuery"], adult);
    return Invalid("not a get, a query or a commit");
}

Result<Reply> DatabaseService::Get(const QString& name, const Account& adult) const
{
    const auto path = PathOf(name);
    if (!path)
        return path.error();
    const DocumentSnapshot document = m_documents.Read(*path);
    // The rules come before the test for existence, so an adult whom they refuse gets that answer
    // rather than a 404.
    if (const auto allowed = m_rules.MayRead(adult, *path, document, AccessRules::Reach::ByName); !allowed)
        return allowed.error();
    if (!document.exists)
        return Refusal(404, "No document " + *path);
    return Reply::Json(ToWire(name, document.fields));
}

Result<Reply> DatabaseService::RunQuery(const QString& parentName, const QJsonValue& query,
                                        const Account& adult) const
{
    const QString prefix = parentName + '/' + query["from"][0]["collectionId"].toString() + '/';
    // PathOf takes only documents, so a made-up id completes the collection's name for the check
    // and is cut off again below. A missing collectionId leaves an empty segment, which PathOf
    // refuses.
    const auto anyMember = PathOf(prefix + "any");
    if (!anyMember)
        return anyMember.error();
    // Without a filter the list is empty and every document of the collection matches.
    const auto conditions = query["where"].isUndefined() ? QList<Condition>() : ConditionsOf(query["where"]);
    if (!conditions)
        return conditions.error();
    const QString collection = anyMember->section('/', 0, -2);
    if (const auto allowed = AccessRules::MayQuery(collection); !allowed)
        return allowed.error();
    // As the deployment's rules judge a query: whole, and refused when it would find one document that
    // they keep from the adult.
    const bool namesIds = std::ranges::any_of(*conditions, [](const Condition& condition) {
        return condition.keys == QStringList{FieldPath::documentId};
    });
    const auto reach = namesIds ? AccessRules::Reach::ByName : AccessRules::Reach::ByQuery;

    QJsonArray rows;
    for (const DocumentSnapshot& document : m_documents.List(collection)) {
        const QString name = prefix + document.id;
        const auto holds = [&](const Condition& condition) {
            const bool isOnId = condition.keys == QStringList{FieldPath::documentId};
            // An id is compared as a reference to the full name, the form in which a filter on
            // document ids has to send it.
            return condition.allowed.contains(isOnId ? FieldValue::Reference(name)
                                                     : ValueAt(document.fields, condition.keys));
        };
        if (!std::ranges::all_of(*conditions, holds))
            continue;
        // Judged only after the conditions hold, so a document that the query does not ask for
        // cannot get it refused.
        if (const auto allowed = m_rules.MayRead(adult, collection + '/' + document.id, document, reach);
            !allowed)
            return allowed.error();
        rows << QJsonObject{{"document", ToWire(name, document.fields)}};
    }
    // A query that finds nothing answers with one row without a "document", not with an empty
    // array.
    return Reply::JsonArray(rows.isEmpty() ? QJsonArray{QJsonObject()} : rows);
}

Result<Reply> DatabaseService::Commit(const QJsonArray& writes, const Account& adult)
{
    Sqlite::Transaction transaction(m_sqlite);
    for (const QJsonValue& write : writes) {
        if (const auto applied = Apply(write, adult); !applied)
            return applied.error();
    }
    transaction.Commit();
    return Reply::Json({});
}

Result<> DatabaseService::Apply(const QJsonValue& write, const Account& adult)
{
    // The name is the one under "delete" if that is a string, otherwise the update's. With neither
    // it is empty, and PathOf refuses it.
    const auto path = PathOf(write["delete"].toString(write["update"]["name"].toString()));
    if (!path)
        return path.error();
    const DocumentSnapshot stored = m_documents.Read(*path);
    if (write["currentDocument"]["exists"].toBool() && !stored.exists)
        return Refusal(404, "No document to update: " + *path);
    if (write["delete"].isString()) {
        if (const auto allowed = m_rules.MayWrite(adult, *path, stored, std::nullopt); !allowed)
            return allowed;
        m_documents.Remove(*path);
        return {};
    }

    if (const QJsonValue wire = write["update"]["fields"]; !wire.isUndefined()) {
        // Has to come before FieldsFromWire, so that malformed values are refused rather than
        // converted.
        if (const auto problem = WireValues::ProblemOfFields(wire))
            return Invalid(*problem);
    }
    const Fields sent = FieldValue::FieldsFromWire(write["update"]["fields"]);
    // With a mask, the stored fields are the base and only the masked paths change; without one,
    // the sent fields replace the document. A masked path that was not sent is removed: stored
    // {"a": 1, "b": 2}, mask b and c, sent {"c": 3} gives {"a": 1, "c": 3}.
    Fields fields = write["updateMask"].isObject() ? stored.fields : sent;
    for (const QJsonValue& fieldPath : write["updateMask"]["fieldPaths"].toArray()) {
        const QStringList keys = FieldPath::Split(fieldPath.toString());
        if (keys.isEmpty() || keys.size() > maxDepth)
            return Invalid("a malformed field path");
        PutAt(fields, keys, ValueAt(sent, keys));
    }
    if (Documents::ToText(fields).toUtf8().size() > maxDocumentBytes)
        return Invalid("the document is larger than 1 MiB");
    // The rules get both the stored document and the finished result, so this must follow the
    // merge and precede the Put.
    if (const auto allowed = m_rules.MayWrite(adult, *path, stored, fields); !allowed)
        return allowed;
    m_documents.Put(*path, fields);
    return {};
}

Result<QString> DatabaseService::PathOf(const QString& name) const
{
    const QString path = name.mid(m_root.size() + 1);
    const QStringList segments = path.split('/');
    // Collections and documents alternate in a path, so a document has an even number of segments:
    // "users/x" passes, "users/x/scores" does not.
    if (!name.startsWith(m_root + '/') || segments.size() % 2 != 0 || segments.contains(""))
        return Invalid("not the name of a document");
    return path;
}

} // namespace local
