#include "cloud/firestore/References.h"

#include "cloud/firestore/Firestore.h"

#include <QRandomGenerator>

namespace {

constexpr int maxInValues = 30;

/// The path of every value that is not itself a map with keys.
QStringList LeafPaths(const Fields& fields, const QStringList& parents = {})
{
    QStringList paths;
    for (const auto& [key, value] : fields.asKeyValueRange()) {
        const QStringList keys = parents + QStringList{key};
        const Fields nested = value.ToMap();
        // An empty map counts as a leaf, or merging it would leave no trace. {"n": 1, "s": {"k":
        // {"a": 2}}} gives n and s.k.a.
        paths += nested.isEmpty() ? QStringList{FieldPath::Join(keys)} : LeafPaths(nested, keys);
    }
    return paths;
}

/// The path of each field, whole.
QStringList TopPaths(const Fields& fields)
{
    QStringList paths;
    for (const QString& key : fields.keys())
        paths << FieldPath::Join({key});
    return paths;
}

/// A field is removed by being in the mask and not in the content.
Fields WithoutDeletions(const Fields& fields)
{
    Fields kept;
    for (const auto& [key, value] : fields.asKeyValueRange()) {
        if (value.GetType() == FieldValue::Type::Map)
            kept.insert(key, WithoutDeletions(value.ToMap()));
        else if (value.GetType() != FieldValue::Type::Deletion)
            kept.insert(key, value);
    }
    return kept;
}

QJsonObject Mask(const QStringList& paths)
{
    return {{"fieldPaths", QJsonArray::fromStringList(paths)}};
}

QJsonObject Filter(const QString& field, const QString& operation, const FieldValue& value)
{
    // The write queue reads key and value back out of EQUAL filters when it has to make a missing
    // document, so this shape has to match what IdentityOf expects there.
    return {{"fieldFilter", QJsonObject{{"field", QJsonObject{{"fieldPath", FieldPath::Join({field})}}},
                                        {"op", operation},
                                        {"value", value.ToWire()}}}};
}

Task<> Confirmed(Task<QString> write)
{
    if (const auto written = co_await write; !written)
        co_return written.error();
    co_return {};
}

Task<DocumentReference> Added(DocumentReference document, Task<> write)
{
    if (const auto written = co_await write; !written)
        co_return written.error();
    co_return document;
}

Task<QString> IdOf(Task<QString> write)
{
    const auto written = co_await write;
    if (!written)
        co_return written.error();
    co_return written->section('/', -1);
}

} // namespace

QString DocumentReference::Name() const
{
    return m_db->NameOf(m_path);
}

CollectionReference DocumentReference::Collection(const QString& name) const
{
    return {m_db, m_path + QStringList{name}, m_standIn};
}

Task<DocumentSnapshot> DocumentReference::Get() const
{
    return m_db->Read(m_path);
}

Task<> DocumentReference::Set(const Fields& fields, SetOptions options) const
{
    return Confirmed(SetAndGetId(fields, options));
}

Task<QString> DocumentReference::SetAndGetId(const Fields& fields, SetOptions options) const
{
    QJsonObject write = WriteOf(fields);
    // Without a mask the write replaces the whole document. The mask comes from the fields as
    // given, deletions included, while WriteOf has dropped those from the content.
    if (options == SetOptions::MergeAll)
        write["updateMask"] = Mask(LeafPaths(fields));
    return IdOf(Write(write));
}

Task<> DocumentReference::Update(const Fields& fields) const
{
    // Masks whole top-level fields: a map given here replaces the stored map, where a merge would
    // keep its other keys.
    return UpdateExisting(fields, TopPaths(fields));
}

Task<> DocumentReference::RemoveField(const QStringList& keys, const Fields& alongside) const
{
    // RemoveField({"students", "c1"}, {{"point", 3}}) masks students.c1 and point but sends only
    // point, so c1 goes and the other students stay.
    QStringList mask{FieldPath::Join(keys)};
    for (const QString& key : alongside.keys())
        mask << FieldPath::Join({key});
    return UpdateExisting(alongside, mask);
}

Task<> DocumentReference::Delete() const
{
    return Confirmed(Write({{"delete", Name()}}));
}

QJsonObject DocumentReference::WriteOf(const Fields& fields) const
{
    return {{"update",
             QJsonObject{{"name", Name()}, {"fields", FieldValue::FieldsToWire(WithoutDeletions(fields))}}}};
}

Task<QString> DocumentReference::Write(const QJsonObject& write) const
{
    return m_db->Write(m_path, write, {}, m_standIn);
}

Task<> DocumentReference::UpdateExisting(const Fields& fields, const QStringList& mask) const
{
    QJsonObject write = WriteOf(fields);
    write["updateMask"] = Mask(mask);
    // Without this condition the database would make a missing document out of the given fields
    // alone.
    write["currentDocument"] = QJsonObject{{"exists", true}};
    return Confirmed(Write(write));
}

Query Query::WhereEqualTo(const QString& field, const FieldValue& value) const
{
    Query narrowed = *this;
    narrowed.m_equalities << Filter(field, "EQUAL", Operand(field, value));
    return narrowed;
}

Query Query::WhereIn(const QString& field, const QStringList& values) const
{
    Q_ASSERT(m_inField.isEmpty());
    Query narrowed = *this;
    narrowed.m_inField = field;
    narrowed.m_inValues = values;
    // The same value in two batches would give its documents twice.
    narrowed.m_inValues.removeDuplicates();
    // What cannot be an id names no document, and would have the whole query refused.
    if (field == FieldPath::documentId)
        narrowed.m_inValues.removeIf([](const QString& id) { return !Firestore::IsValidId(id); });
    // If no values are left, m_inField is still set, so Run finds nothing instead of asking
    // without the filter.
    return narrowed;
}

// Takes the query by value because the coroutine can outlive the temporary it was asked on.
Task<QuerySnapshot> Query::Run(Query query)
{
    if (query.m_inField.isEmpty())
        co_return co_await query.Ask(query.m_equalities);

    QuerySnapshot all;
    // 65 values are asked for in batches of 30, 30 and 5, and the first failure ends the whole
    // search.
    for (qsizetype first = 0; first < query.m_inValues.size(); first += maxInValues) {
        FieldList batch;
        for (const QString& value : query.m_inValues.mid(first, maxInValues))
            batch << query.Operand(query.m_inField, value);
        const auto found =
            co_await query.Ask(query.m_equalities + QList<QJsonObject>{Filter(query.m_inField, "IN", batch)});
        if (!found)
            co_return found.error();
        all += *found;
    }
    // The batches follow one another in the order of the values asked for, so the joined result is
    // put in order of id.
    std::ranges::sort(all, {}, &DocumentSnapshot::id);
    co_return all;
}

Task<> Query::UpdateFirstOrAdd(const Fields& fields) const
{
    Q_ASSERT(m_inField.isEmpty());
    // A try whose answer was lost has made this document, which the next try finds and updates.
    const DocumentReference added = CollectionReference(m_db, m_path).Document();
    QJsonObject write = added.WriteOf(fields);
    // The mask keeps the other fields of a document that is found, and with no condition on
    // existence the same write can also add one.
    write["updateMask"] = Mask(TopPaths(fields));
    return Confirmed(m_db->Write(m_path, write, Structured(m_equalities), m_standIn));
}

DocumentReference Query::FirstFoundOr(const QString& standInId) const
{
    Q_ASSERT(m_inField.isEmpty());
    const QStringList path = m_path + QStringList{standInId};
    // The lookup is only stored here: the queue runs it at each try to send a write.
    return {m_db, path, {{"path", path.join('/')}, {"lookup", Structured(m_equalities)}}};
}

QJsonObject Query::Structured(const QList<QJsonObject>& filters) const
{
    QJsonObject structured{{"from", QJsonArray{QJsonObject{{"collectionId", m_path.last()}}}}};
    if (!filters.isEmpty()) {
        QJsonArray all;
        std::ranges::copy(filters, std::back_inserter(all));
        // Even a single filter is wrapped in AND. With no filters "where" is left out, which
        // matches the whole collection.
        structured["where"] = QJsonObject{{"compositeFilter", QJsonObject{{"op", "AND"}, {"filters", all}}}};
    }
    return structured;
}

Task<QuerySnapshot> Query::Ask(const QList<QJsonObject>& filters) const
{
    return m_db->Search(m_path, Structured(filters));
}

FieldValue Query::Operand(const QString& field, const FieldValue& value) const
{
    if (field != FieldPath::documentId)
        return value;
    // The database compares document ids as full names, so the id "g1" becomes a reference to that
    // document in this collection.
    return FieldValue::Reference(m_db->NameOf(m_path + QStringList{value.ToText()}));
}

DocumentReference CollectionReference::Document() const
{
    static constexpr std::string_view alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // Twenty characters out of 62 give about 7e35 ids, so a new one needs no request to see
    // whether it is free. The loop sets every character, which is why the text may start
    // uninitialized.
    QString id(20, Qt::Uninitialized);
    for (QChar& character : id)
        character = QLatin1Char(alphabet[QRandomGenerator::system()->bounded(int(alphabet.size()))]);
    return Document(id);
}

Task<DocumentReference> CollectionReference::Add(const Fields& fields) const
{
    const DocumentReference document = Document();
    // The caller gets the reference only once the write has succeeded.
    return Added(document, document.Set(fields));
}
