#pragma once

#include "platform/Behaviour.h"

/// Keeps its item centred over an item of the world, wherever the camera looks.
class UIWorldPosition : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* target MEMBER target REQUIRED)
    Q_PROPERTY(QPointF offset MEMBER offset)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void SetPosition()
    {
        const QPointF targetPos = target->position() + target->boundingRect().center() + offset;
        Item()->setPosition(target->parentItem()->mapToItem(Item()->parentItem(), targetPos) -
                            Item()->boundingRect().center());
    }

    QQuickItem* target = nullptr;
    /// In world units.
    QPointF offset;

protected:
    void Awake() override { SetUpdating(true); }
    void Update() override { SetPosition(); }
};
