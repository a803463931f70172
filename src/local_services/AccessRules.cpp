/*
 * Decides whether a signed-in adult may query, read or write a document of the local store. KindOf
 * sorts a path by its collection and depth, and MayRead and MayWrite apply the rule for that kind;
 * a path of no known kind is refused. Most rules come down to whose child a record concerns, which
 * is settled by comparing the email in the Users record with the adult's. The answer is an empty
 * Result or the 403 from Denied; nothing here changes the store, though some rules read further
 * documents from it.
 */
#include "local_services/AccessRules.h"

namespace local {

namespace {

/// Whom the rules tell the documents of a collection apart by.
enum class Kind { Users, Content, Classrooms, Scores, Answers, None };

const QString movedField = "movedStudentId";

// Documents have an even number of segments: "Games/g1/Questions/q1" is Content, while
// "Games/g1/Questions" is a collection and gives None.
Kind KindOf(const QStringList& segments)
{
    static const QStringList content{"Organisations", "Courses", "Games", "Campora"};
    const QString& collection = segments.first();
    if (segments.size() == 4 && collection == "Games" && segments[2] == "Questions")
        return Kind::Content;
    if (segments.size() == 4 && collection == "StudentAnswers" && segments[2] == "Answers")
        return Kind::Answers;
    if (segments.size() != 2)
        return Kind::None;
    if (collection == "Users")
        return Kind::Users;
    if (collection == "Classrooms")
        return Kind::Classrooms;
    if (collection == "StudentAnswers")
        return Kind::Scores;
    return content.contains(collection) ? Kind::Content : Kind::None;
}

Kind KindOfPath(const QString& path)
{
    // Splitting an empty path still yields one empty segment, so KindOf can take the first.
    return KindOf(path.split('/'));
}

Error Denied()
{
    return Refusal(403, "Missing or insufficient permissions.");
}

Result<> AllowedIf(bool allowed)
{
    return allowed ? Result<>() : Denied();
}

// Only the stored side is lowered, so adult.email must already be in lower case. A missing email
// is not Text and belongs to nobody.
bool IsMine(const Account& adult, const Fields& fields)
{
    return fields.value("email").GetType() == FieldValue::Type::Text &&
           fields.value("email").ToText().toLower() == adult.email;
}

bool IsAdultsRecord(const Fields& fields)
{
    const QString type = fields.value("type").ToText();
    return type == "parent" || type == "teacher";
}

/// The keys whose values differ, or that one side lacks.
QSet<QString> ChangedKeys(const Fields& before, const Fields& after)
{
    QSet<QString> changed;
    for (const QString& key : before.keys() + after.keys()) {
        // value() gives a default for a missing key, so contains() is needed to tell that from a
        // key stored with such a value.
        if (before.value(key) != after.value(key) || before.contains(key) != after.contains(key))
            changed.insert(key);
    }
    return changed;
}

bool ChangesOnly(const Fields& before, const Fields& after, const QSet<QString>& keys)
{
    // True when the changed keys are a subset of `keys`, so a write that changes nothing passes.
    return keys.contains(ChangedKeys(before, after));
}

/// A whole number from 0 to the bound, or none yet.
bool HasSoundPoint(const Fields& fields)
{
    if (!fields.contains("point"))
        return true;
    const FieldValue point = fields.value("point");
    bool isNumber = false;
    // The text is parsed with a check, so a number too large for 64 bits fails instead of
    // wrapping.
    const qint64 value = point.ToText().toLongLong(&isNumber);
    return point.GetType() == FieldValue::Type::Integer && isNumber && value >= 0 &&
           value <= AccessRules::maxPoint;
}

} // namespace

Result<> AccessRules::MayQuery(const QString& collection)
{
    // "any" takes the place of a document id, because KindOf knows only document paths. This
    // settles the collection alone; the rules for each document are in MayRead.
    return AllowedIf(KindOfPath(collection + "/any") != Kind::None);
}

Result<> AccessRules::MayRead(const Account& adult, const QString& path, const DocumentSnapshot& stored,
                              Reach reach) const
{
    switch (KindOfPath(path)) {
    case Kind::Users:
        // A class lists its members by id, and the podium and the teacher's tables read them so. An adult's
        // record stays the adult's own.
        return AllowedIf(IsMine(adult, stored.fields) ||
                         (reach == Reach::ByName && !IsAdultsRecord(stored.fields)));
    case Kind::Content:
    case Kind::Classrooms:
    case Kind::Scores:
        return {};
    case Kind::Answers:
        // An answer doesn't name the child itself; the StudentAnswers document above it does, in
        // its first two segments.
        return AllowedIf(IsMyChild(adult, m_documents.Read(path.section('/', 0, 1))["studentId"].ToText()));
    case Kind::None:
        break;
    }
    return Denied();
}

// `after` is empty for a deletion, and `stored` must be the document at `path` as it is before the
// write.
Result<> AccessRules::MayWrite(const Account& adult, const QString& path, const DocumentSnapshot& stored,
                               const std::optional<Fields>& after) const
{
    const Fields& before = stored.fields;
    switch (KindOfPath(path)) {
    case Kind::Users:
        // Deleting what isn't there is allowed; otherwise only a child's record of one's own may
        // go.
        if (!after)
            return AllowedIf(!stored.exists ||
                             (IsMine(adult, before) && before["type"].ToText() == "student"));
        // An adult's own record has to lie under the adult's id and keep the type parent or
        // teacher.
        if (IsMine(adult, *after) && path.section('/', 1) == adult.id && IsAdultsRecord(*after))
            return {};
        // A child may be given another family's address: it then moves to that family.
        if (!stored.exists)
            return AllowedIf(IsMine(adult, *after) && after->value("type").ToText() == "student");
        return AllowedIf(IsMine(adult, before) && before["type"].ToText() == "student" &&
                         after->value("type").ToText() == "student");
    case Kind::Classrooms:
        // Classes can be changed here, but neither created nor deleted.
        return AllowedIf(stored.exists && after && MayMove(adult, before, *after));
    case Kind::Scores:
        if (!after)
            return Denied();
        if (!stored.exists)
            return AllowedIf(IsMyChild(adult, after->value("studentId").ToText()) && HasSoundPoint(*after));
        // As only `point` may change, studentId stays the same, and checking it in the stored
        // fields is enough.
        return AllowedIf(IsMyChild(adult, before["studentId"].ToText()) &&
                         ChangesOnly(before, *after, {"point"}) && HasSoundPoint(*after));
    case Kind::Answers:
        // Writing follows the rule for reading, so the StudentAnswers document must already name
        // the child. Deletion is refused.
        return AllowedIf(after && MayRead(adult, path, stored, Reach::ByName));
    case Kind::Content:
    case Kind::None:
        break;
    }
    return Denied();
}

bool AccessRules::IsMyChild(const Account& adult, const QString& childId) const
{
    // An id with a slash would lead to a path deeper than a Users document.
    return !childId.isEmpty() && !childId.contains('/') &&
           IsMine(adult, m_documents.Read("Users/" + childId).fields);
}

/// Joining and leaving move one child, whose id they write beside the members: the adult's own.
bool AccessRules::MayMove(const Account& adult, const Fields& stored, const Fields& after) const
{
    const FieldValue moved = after.value(movedField);
    const FieldValue listed = after.value("students");
    const Fields members = listed.ToMap();
    // Members that are not a map would empty the class's list for every reader.
    const bool listedAsMembers =
        listed.GetType() == FieldValue::Type::Absent || listed.GetType() == FieldValue::Type::Map;
    // Say c1 leaves a class of c1 and c2: the changed members are {c1}, which must equal the id
    // written in movedStudentId. If c2 changed as well, the write would be refused. A child who
    // joins may be listed only as "student".
    return listedAsMembers && ChangesOnly(stored, after, {"students", movedField}) &&
           moved.GetType() == FieldValue::Type::Text && IsMyChild(adult, moved.ToText()) &&
           QSet<QString>{moved.ToText()}.contains(ChangedKeys(stored.value("students").ToMap(), members)) &&
           (!members.contains(moved.ToText()) || members.value(moved.ToText()) == "student");
}

} // namespace local
