#pragma once

#include "platform/Routine.h"

#include <QObject>

// What a routine can wait for, besides tasks and other routines.

Routine NextFrame();
/// Game time, which a pause holds still. Zero or less waits for the next frame.
Routine WaitForSeconds(double seconds);
Routine WaitForSecondsRealtime(double seconds);
/// Asks once per frame, and so keeps the frames coming: prefer `WaitForSignal`.
Routine WaitUntil(std::function<bool()> condition);

/// Ends at the next emission, or cancelled when the sender is destroyed.
template <class Sender, class Signal>
Task<> WaitForSignal(const Sender* sender, Signal signal)
{
    const Promise<> promise;
    const auto emitted = QObject::connect(sender, signal, [promise] { promise.Finish({}); });
    const auto destroyed =
        QObject::connect(sender, &QObject::destroyed, [promise] { promise.Finish(Error::Cancelled()); });
    promise.OnEnd([emitted, destroyed] {
        QObject::disconnect(emitted);
        QObject::disconnect(destroyed);
    });
    return promise.GetTask();
}
