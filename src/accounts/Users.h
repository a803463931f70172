#pragma once

#include "accounts/Log.h"
#include "cloud/FirebaseSetup.h"

/// The collection of every account: the adults', under their user ids, and the children's.
namespace Users {

inline CollectionReference Collection()
{
    return FirebaseSetup::db->Collection("Users");
}

/// Logs how a write ended: "Updated child with ID: 7.", or an error. True when it succeeded.
inline bool Report(const Result<>& outcome, const char* done, const QString& id)
{
    if (outcome)
        qCInfo(logAccounts, "%s with ID: %s.", done, qUtf8Printable(id));
    else
        qCCritical(logAccounts).noquote() << "Could not write Users/" + id + ':' << outcome.error();
    return bool(outcome);
}

} // namespace Users
