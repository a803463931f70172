#pragma once

#include "ui/ImageView.h"

namespace Sprites {

/// Shows the picture of one item in another of the same kind, `Image` or `ImageView`, in its proportions.
inline void ShowFitted(const QQuickItem* from, QQuickItem* to)
{
    const bool inMemory = qobject_cast<const ImageView*>(from);
    const char* picture = inMemory ? "image" : "source";
    to->setProperty(picture, from->property(picture));
    to->setProperty("fillMode", inMemory ? "Fit" : "PreserveAspectFit");
}

} // namespace Sprites
