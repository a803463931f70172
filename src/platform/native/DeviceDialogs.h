#pragma once

#include "platform/Task.h"

#include <QImage>

struct Alert {
    QString title;
    QString message;
    QString button;
    QString cancelButton; ///< The back key presses it too. Empty for none.
};

/// The screens that a phone shows by itself. On a desktop `DeviceDialogsView` draws them.
/// A dialog that the user leaves ends cancelled, and dropping its task closes it.
class DeviceDialogs
{
public:
    virtual ~DeviceDialogs() = default;
    static DeviceDialogs& Get();

    /// True for the normal button, false for the cancel-type one.
    virtual Task<bool> ShowAlert(Alert alert) = 0;
    /// Asks for camera access if need be. A device without a camera says so, and the task fails.
    virtual Task<QImage> TakePhoto() = 0;
    /// A picture of the gallery, the right way up.
    virtual Task<QImage> PickPicture() = 0;
    /// The path of a file of one of these types.
    virtual Task<QString> PickFile(QStringList mimeTypes) = 0;
};
