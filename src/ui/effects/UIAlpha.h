#pragma once

#include "platform/Behaviour.h"

#include <QColor>

/// Sets the alpha of its item's `color`. On an item without one it does nothing.
class UIAlpha : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double alpha MEMBER alpha)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void Alpha(double a)
    {
        auto color = Item() ? Item()->property("color").value<QColor>() : QColor();
        if (!color.isValid())
            return;
        color.setAlphaF(float(a));
        Item()->setProperty("color", color);
    }

    /// What the item starts with.
    double alpha = 1;

protected:
    void Awake() override { Alpha(alpha); }
};
