#pragma once

#include "platform/Task.h"

/// A child's place in a class's `students`. Each write touches that child's key and nothing else.
namespace Membership {

Task<> Join(QString classId, QString childId);
/// False when no class has the code, or when several have it.
Task<bool> JoinByCode(QString code, QString childId);
Task<> Leave(QString classId, QString childId);

} // namespace Membership
