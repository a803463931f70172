/*
 * Builds two ways to gain access on the status and the request of Permissions: CheckOrAsk answers
 * at once and leaves the dialog to a logged routine, while Require waits for the user and fails
 * without a grant.
 */
#include "platform/native/Permissions.h"

#include "platform/Log.h"
#include "platform/Platform.h"

QString NameOf(AccessStatus status)
{
    // Indexed by the enum's number, so the order must follow AccessStatus: Denied is 2 and gives
    // "Denied".
    static const QStringList names{"NotDetermined", "Restricted", "Denied", "Authorized"};
    return names[int(status)];
}

Permissions& Permissions::Get()
{
    return Platform::Get().Service<Permissions>();
}

AccessStatus Permissions::CheckOrAsk(const QString& permission, const QString& subject)
{
    const AccessStatus status = Status(permission);
    if (status == AccessStatus::NotDetermined)
        Platform::Get().routines().Start(AskAndLog(permission, subject));
    return status;
}

Task<> Permissions::Require(QString permission)
{
    if (Status(permission) == AccessStatus::NotDetermined)
        std::ignore = co_await Request(permission);
    // Read anew, since the request may have changed the status. Restricted and Denied come here
    // without a dialog.
    if (!IsGranted(permission))
        co_return Error{"The permission " + permission + " is not granted"};
    co_return {};
}

Routine Permissions::AskAndLog(QString permission, QString subject)
{
    const auto answer = co_await Request(permission);
    qCInfo(logPlatform).noquote() << "Request for" << subject << "access finished.";
    qCInfo(logPlatform).noquote() << subject.left(1).toUpper() + subject.mid(1)
                                  << "access status:" << NameOf(answer.value_or(AccessStatus::NotDetermined));
}
