#pragma once

#include "cloud/firestore/DocumentSnapshot.h"
#include "cloud/firestore/FieldPath.h"
#include "platform/Task.h"

class CollectionReference;
class Firestore;

enum class SetOptions { Overwrite, MergeAll };

/// Names a document, which need not exist. With an id that is empty or holds a "/", its operations fail.
///
/// A write is the database client's from the call on: dropping its task only gives up hearing how it ended.
///
/// One made by `Query::FirstFoundOr` stands for a document that is looked up as each write to it, or to a
/// document under it, is sent, and made with the query's equalities by the first while none is found. Reads
/// see the stand-in itself.
class DocumentReference
{
public:
    QString Id() const { return m_path.last(); }
    /// "Games/<id>/Questions/<id>"
    QString Path() const { return m_path.join('/'); }
    /// The path with the project and the database before it.
    QString Name() const;
    CollectionReference Collection(const QString& name) const;

    /// A missing document is no failure: its snapshot says so.
    Task<DocumentSnapshot> Get() const;
    /// Makes the document if need be. With `MergeAll`, other fields stay and nested maps merge key by key.
    Task<> Set(const Fields& fields, SetOptions options = SetOptions::Overwrite) const;
    /// As `Set`, and gives the id of the document written: for a stand-in, that of the one found, or its own.
    Task<QString> SetAndGetId(const Fields& fields, SetOptions options = SetOptions::Overwrite) const;
    /// Replaces the given fields whole and keeps the others. Fails when the document does not exist.
    Task<> Update(const Fields& fields) const;
    /// Removes one field of an existing document: `RemoveField({"students", childId})`, and in the same write
    /// replaces the fields of `alongside` whole.
    Task<> RemoveField(const QStringList& keys, const Fields& alongside = {}) const;
    Task<> Delete() const;

private:
    friend class CollectionReference;
    friend class Query;
    DocumentReference(Firestore* db, QStringList path, QJsonObject standIn = {})
        : m_db(db), m_path(std::move(path)), m_standIn(std::move(standIn))
    {
    }

    QJsonObject WriteOf(const Fields& fields) const;
    Task<QString> Write(const QJsonObject& write) const;
    Task<> UpdateExisting(const Fields& fields, const QStringList& mask) const;

    Firestore* m_db;
    QStringList m_path;
    QJsonObject m_standIn; ///< See `WriteQueue::Push`.
};

/// The documents of one collection that meet all the conditions.
class Query
{
public:
    Query WhereEqualTo(const QString& field, const FieldValue& value) const;
    /// One per query, also on `FieldPath::documentId`. Any number of values: none finds nothing, and a long
    /// list is asked for 30 at a time.
    Query WhereIn(const QString& field, const QStringList& values) const;

    Task<QuerySnapshot> Get() const { return Run(*this); }
    /// Replaces the given fields of the first document found, keeping its others, or adds a document of
    /// them when none is found; without `WhereIn`. Like every write it is carried to the end, even after a
    /// restart, and a repeat adds no second document.
    Task<> UpdateFirstOrAdd(const Fields& fields) const;
    /// The first document found as each write to it is sent, or, while the query finds none, the document
    /// `standInId` of the collection, which whichever write is sent first makes, with the fields that
    /// the equalities ask for. Writes to it or under it arrive in the order they were made, and the others
    /// find it, or one made elsewhere meanwhile. Without `WhereIn`.
    DocumentReference FirstFoundOr(const QString& standInId) const;

protected:
    Query(Firestore* db, QStringList path, QJsonObject standIn = {})
        : m_db(db), m_path(std::move(path)), m_standIn(std::move(standIn))
    {
    }

    Firestore* m_db;
    QStringList m_path;
    QJsonObject m_standIn;

private:
    static Task<QuerySnapshot> Run(Query query);
    QJsonObject Structured(const QList<QJsonObject>& filters) const;
    Task<QuerySnapshot> Ask(const QList<QJsonObject>& filters) const;
    FieldValue Operand(const QString& field, const FieldValue& value) const;

    QList<QJsonObject> m_equalities;
    QString m_inField;
    QStringList m_inValues;
};

class CollectionReference : public Query
{
public:
    DocumentReference Document(const QString& id) const
    {
        return {m_db, m_path + QStringList{id}, m_standIn};
    }
    /// With a new id, made on the device.
    DocumentReference Document() const;
    Task<DocumentReference> Add(const Fields& fields) const;

private:
    friend class DocumentReference;
    friend class Firestore;
    friend class Query;
    CollectionReference(Firestore* db, QStringList path, QJsonObject standIn = {})
        : Query(db, std::move(path), std::move(standIn))
    {
    }
};
