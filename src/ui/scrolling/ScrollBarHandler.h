/*
 * Fades both images out through opacity alone, which leaves the items visible and enabled for Qt
 * Quick, so they still take presses and drags while nothing is seen.
 */
#pragma once

#include "platform/Behaviour.h"

/// Makes a scroll bar unseen; it keeps working.
class ScrollBarHandler : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* backgroundImage MEMBER backgroundImage REQUIRED)
    Q_PROPERTY(QQuickItem* handleImage MEMBER handleImage REQUIRED)

public:
    using Behaviour::Behaviour;

    QQuickItem* backgroundImage = nullptr;
    QQuickItem* handleImage = nullptr;

protected:
    void OnEnable() override
    {
        // Both items must be assigned by now, as neither is checked for null.
        backgroundImage->setOpacity(0);
        handleImage->setOpacity(0);
    }
};
