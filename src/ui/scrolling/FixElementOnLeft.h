#pragma once

#include "platform/Behaviour.h"
#include "ui/Log.h"

/// Lets a table's header row, or its first column, follow a `Flickable` in one direction only.
class FixElementOnLeft : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* scrollRect MEMBER scrollRect)
    Q_PROPERTY(QQuickItem* elementToFix MEMBER elementToFix)
    Q_PROPERTY(bool fixedOnTop MEMBER fixedOnTop)

public:
    using Behaviour::Behaviour;

    QQuickItem* scrollRect = nullptr;
    /// It lies outside the scrolled content.
    QQuickItem* elementToFix = nullptr;
    /// A header row, which follows sideways; otherwise a column, which follows up and down.
    bool fixedOnTop = false;

protected:
    void Start() override
    {
        if (!scrollRect || !elementToFix) {
            qCCritical(logUi) << "ScrollRect and Element to Fix must be assigned.";
            return;
        }
        const auto* content = scrollRect->property("contentItem").value<QQuickItem*>();
        if (fixedOnTop)
            connect(content, &QQuickItem::xChanged, this, [=, this] { elementToFix->setX(content->x()); });
        else
            connect(content, &QQuickItem::yChanged, this, [=, this] { elementToFix->setY(content->y()); });
    }
};
