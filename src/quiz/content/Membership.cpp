/*
 * Adds a child to a class document or takes one out, in a single write that also sets
 * `movedStudentId`.
 */
#include "quiz/content/Membership.h"

#include "cloud/FirebaseSetup.h"
#include "quiz/Log.h"

namespace {

const QString movedField = "movedStudentId";

CollectionReference Classrooms()
{
    return FirebaseSetup::db->Collection("Classrooms");
}

} // namespace

Task<> Membership::Join(QString classId, QString childId)
{
    const Fields member{{"students", Fields{{childId, "student"}}}, {movedField, childId}};
    // Merging keeps the other students and the rest of the class document; a plain set would
    // replace them all.
    const auto written = co_await Classrooms().Document(classId).Set(member, SetOptions::MergeAll);
    if (written)
        qCInfo(logQuiz).noquote() << "Updated class data with ID:" << classId + '.';
    co_return written;
}

Task<bool> Membership::JoinByCode(QString code, QString childId)
{
    const auto matches = co_await Classrooms().WhereEqualTo("password", code).Get();
    if (!matches)
        co_return matches.error();
    // An unknown or ambiguous code is an ordinary false, while a failed query or write comes back
    // as an error.
    if (matches->size() != 1)
        co_return false;
    if (const auto joined = co_await Join(matches->first().id, childId); !joined)
        co_return joined.error();
    co_return true;
}

Task<> Membership::Leave(QString classId, QString childId)
{
    return Classrooms().Document(classId).RemoveField({"students", childId}, {{movedField, childId}});
}
