#pragma once

#include "platform/Clock.h"
#include "platform/Wait.h"

#include <QQuickItem>

/// Moves an item's property to `end` in about 1 / `speed` game seconds. Each frame starts from the value
/// reached so far, so the movement is fast at first and then settles.
template <class Value, class Argument>
Routine ProgressStep(QQuickItem* item, Value (QQuickItem::*get)() const, void (QQuickItem::*set)(Argument),
                     Value end, double speed)
{
    for (double progress = 0; progress <= 1; progress += Clock::Get().DeltaTime() * speed) {
        const Value now = (item->*get)();
        (item->*set)(now + (end - now) * progress);
        co_await NextFrame();
    }
    (item->*set)(end);
}

inline Routine StepScale(QQuickItem* item, double scale, double speed)
{
    return ProgressStep(item, &QQuickItem::scale, &QQuickItem::setScale, scale, speed);
}

inline Routine StepPosition(QQuickItem* item, QPointF position, double speed)
{
    return ProgressStep(item, &QQuickItem::position, &QQuickItem::setPosition, position, speed);
}
