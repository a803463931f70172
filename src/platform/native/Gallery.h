#pragma once

#include "platform/Task.h"

#include <QImage>

/// The device's gallery. This base is the desktop's: an album is a folder under the user's pictures.
/// A screen saves through `SavedNotice`, which also asks for access and tells the user.
class Gallery
{
public:
    virtual ~Gallery() = default;
    static Gallery& Get();

    static inline const QString album = "Pavira";

    /// Adds the picture to the album. Any text will do as a name, and no earlier picture is replaced.
    virtual Task<> Save(QImage picture, QString name);
};
