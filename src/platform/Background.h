#pragma once

#include "platform/Task.h"

#include <QCoreApplication>
#include <QThreadPool>

/// Marks work that takes real time whatever the clock says: a request, a thread, a scene being compiled.
/// While there is some, the UI driver holds the stepped clock still.
class BackgroundWork
{
public:
    BackgroundWork() { ++s_count; }
    ~BackgroundWork() { --s_count; }
    Q_DISABLE_COPY_MOVE(BackgroundWork)

    static bool Any() { return s_count > 0; }

private:
    static inline int s_count = 0;
};

/// Runs `work`, which returns a `Result<T>`, on a worker thread. It must own all it touches: cancelling the
/// task drops the result but cannot interrupt the work.
template <class T, class Work>
Task<T> RunInBackground(Work work)
{
    const BackgroundWork busy;
    const Promise<T> promise;
    QThreadPool::globalInstance()->start([promise, work = std::move(work)]() mutable {
        const auto result = std::make_shared<Result<T>>(work());
        QMetaObject::invokeMethod(qApp, [promise, result] { promise.Finish(std::move(*result)); });
    });
    co_return co_await promise.GetTask();
}
