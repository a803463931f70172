/*
 * Each update first puts the item back if `rectTransform` is out of sight, then moves it by one
 * frame's share of `speed`.
 */
#pragma once

#include "foundation/ItemExtensions.h"
#include "platform/Behaviour.h"
#include "platform/Clock.h"

/// Scrolls its item one way, and starts again once it has left the screen.
class credit : public Behaviour
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Credit)
    Q_PROPERTY(QQuickItem* cameraCredit MEMBER cameraCredit REQUIRED)
    Q_PROPERTY(QQuickItem* rectTransform MEMBER rectTransform REQUIRED)
    Q_PROPERTY(Direction direction MEMBER direction)
    Q_PROPERTY(double speed MEMBER speed)

public:
    enum Direction { Up, Down, Left, Right };
    Q_ENUM(Direction)

    using Behaviour::Behaviour;

    /// The screen.
    QQuickItem* cameraCredit = nullptr;
    /// What must have a corner on that screen.
    QQuickItem* rectTransform = nullptr;
    Direction direction = Up;
    // In the parent's units per game second.
    double speed = 60;

protected:
    void Start() override
    {
        m_originalPosition = Item()->position();
        SetUpdating(true);
    }

    void Update() override
    {
        // One step from the start must bring `rectTransform` into sight, or the next update puts
        // the item back again.
        if (!RendererExtensions::IsVisibleFrom(rectTransform, cameraCredit))
            Item()->setPosition(m_originalPosition);
        // Each difference is -1, 0 or 1, and y grows downwards, so Up is (0, -1). The item's
        // rotation turns it: at 90 degrees, Up moves the item to the right.
        const QPointF heading((direction == Right) - (direction == Left),
                              (direction == Down) - (direction == Up));
        Item()->setPosition(Item()->position() + QTransform().rotate(Item()->rotation()).map(heading) *
                                                     speed * Clock::Get().DeltaTime());
    }

private:
    QPointF m_originalPosition;
};
