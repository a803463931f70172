#pragma once

#include "platform/Behaviour.h"

#include <QDateTime>

enum class FadeMode { Linear, Accelerating, Decelerating, Curve };

/// Small operations that many components share.
namespace Extension {

/// Runs `onEnd` after `delay` seconds of game time, and never before the next frame.
RoutineHandle StartDelayedCoroutine(Behaviour* owner, double delay, std::function<void()> onEnd);

/// Reports a value every frame, from `startValue` to exactly `endValue`, then calls `onEnd`.
RoutineHandle StartFadeCoroutine(Behaviour* owner, double startValue, double endValue, double duration,
                                 double delay, FadeMode fadeMode, std::function<void(double)> onValueChange,
                                 std::function<void()> onEnd = {});
/// The same on real time; the delay still counts game time.
RoutineHandle StartFadeUnscaledCoroutine(Behaviour* owner, double startValue, double endValue,
                                         double duration, double delay, FadeMode fadeMode,
                                         std::function<void(double)> onValueChange,
                                         std::function<void()> onEnd = {});

inline void ResetCoroutine(RoutineHandle& routine)
{
    routine.Stop();
}

/// Destroys the container's children from `startIndex` on.
void DestroyChild(QQuickItem* container, int startIndex = 0);

inline bool In(const QString& text, const QStringList& others)
{
    return others.contains(text);
}

template <class Container>
bool IsNullOrEmpty(const Container& container)
{
    return std::empty(container);
}

/// The text form of a birthday: "Timestamp: 3/14/2015 6:00:00 PM".
QString ToFirebaseTimestamp(const QDateTime& date);
Result<QDateTime> FromFirebaseTimestamp(const QString& text);

/// The one check of an address typed by an adult or for a child: what sign-up takes. Letters, digits, "_",
/// "-", "." and "+", "@", then at least two dotted labels; no space or line break.
bool ValidEmail(const QString& text);
/// The null text for an empty one.
QString FirstCharToUpper(const QString& text);

} // namespace Extension

namespace DateTimeUtility {

/// Both ends included. Only the clock values count, whatever their time zones.
bool IsBewteenTwoDates(const QDateTime& date, const QDateTime& start, const QDateTime& end);

} // namespace DateTimeUtility
