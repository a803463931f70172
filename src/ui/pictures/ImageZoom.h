/*
 * Copies the picture of one item into another and shows or hides the panel around it.
 */
#pragma once

#include "platform/Behaviour.h"
#include "ui/pictures/Sprites.h"

/// Shows a picture enlarged in a panel.
class ImageZoom : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* targetImg MEMBER targetImg REQUIRED)
    Q_PROPERTY(QQuickItem* zoomImg MEMBER zoomImg REQUIRED)
    Q_PROPERTY(QQuickItem* zoomPanel MEMBER zoomPanel REQUIRED)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void Zoom(bool pZoom)
    {
        // Copied at each call, so the panel shows what `targetImg` held at the latest one.
        Sprites::ShowFitted(targetImg, zoomImg);
        zoomPanel->setVisible(pZoom);
    }

    QQuickItem* targetImg = nullptr;
    QQuickItem* zoomImg = nullptr;
    QQuickItem* zoomPanel = nullptr;
};
