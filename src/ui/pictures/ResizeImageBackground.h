#pragma once

#include "platform/Behaviour.h"
#include "ui/pictures/Sprites.h"

/// Shows a picture full screen, by switching on the parent of `fullscreenImage`, and back.
class ResizeImageBackground : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* image MEMBER image REQUIRED)
    Q_PROPERTY(QQuickItem* fullscreenImage MEMBER fullscreenImage REQUIRED)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void setFullScreen()
    {
        Sprites::ShowFitted(image, fullscreenImage);
        fullscreenImage->parentItem()->setVisible(true);
    }

    Q_INVOKABLE void setFrame() { fullscreenImage->parentItem()->setVisible(false); }

    QQuickItem* image = nullptr;
    QQuickItem* fullscreenImage = nullptr;
};
