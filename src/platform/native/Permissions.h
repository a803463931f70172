#pragma once

#include "platform/Routine.h"

#include <QObject>

enum class AccessStatus { NotDetermined, Restricted, Denied, Authorized };

QString NameOf(AccessStatus status);

/// What the user may let the app do, by the names that a phone gives them.
namespace Permission {
inline const QString microphone = "android.permission.RECORD_AUDIO";
inline const QString camera = "android.permission.CAMERA";
inline const QString writeStorage = "android.permission.WRITE_EXTERNAL_STORAGE"; ///< Saving to the gallery.
inline const QString readStorage = "android.permission.READ_EXTERNAL_STORAGE";   ///< Picking from it.
inline const QString phoneState = "android.permission.READ_PHONE_STATE";
} // namespace Permission

/// The device's access statuses and its permission dialog. This base is the desktop, which grants all.
class Permissions : public QObject
{
    Q_OBJECT

public:
    static Permissions& Get();

    virtual AccessStatus Status(const QString& /*permission*/) const { return AccessStatus::Authorized; }
    /// Asks the user, and ends with the answer.
    virtual Task<AccessStatus> Request(QString permission) { co_return Status(permission); }

    bool IsGranted(const QString& permission) const { return Status(permission) == AccessStatus::Authorized; }
    /// Reads the status. If it is still to be decided, asks the user without waiting, and logs the answer.
    /// `subject` names the access in the log: "gallery" or "camera".
    AccessStatus CheckOrAsk(const QString& permission, const QString& subject);
    /// Asks the user if need be, and fails unless the permission is granted then.
    Task<> Require(QString permission);

signals:
    /// A status changed, by an answer or in the system's settings.
    void changed();

private:
    Routine AskAndLog(QString permission, QString subject);
};
