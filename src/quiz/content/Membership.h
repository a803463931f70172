#pragma once

#include "platform/Task.h"

/// A child's place in a class's `students`. Each write touches that child's key, and names the child in
/// `movedStudentId`, by which the access rules tell that the child is the adult's own.
namespace Membership {

Task<> Join(QString classId, QString childId);
/// False when no class has the code, or when several have it.
Task<bool> JoinByCode(QString code, QString childId);
Task<> Leave(QString classId, QString childId);

} // namespace Membership
