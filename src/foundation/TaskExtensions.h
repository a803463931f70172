#pragma once

#include "platform/Platform.h"

/// Waits for a task however it ends; the caller then reads `task.result()`. For one who needs the outcome at
/// once, `co_await task` gives it.
template <class T>
Routine YieldTask(const Task<T>& task)
{
    (void)co_await task;
}

namespace TaskExtensions {

void LogUnobserved(const Error& error);

template <class T>
Routine Observe(Task<T> task)
{
    if (const auto result = co_await std::move(task); !result)
        LogUnobserved(result.error());
}

/// Lets a task run to its end with no owner, and logs a failure or a cancellation.
template <class T>
void FireAndForgetTask(Task<T> task)
{
    Platform::Get().routines().Start(Observe(std::move(task)));
}

} // namespace TaskExtensions
