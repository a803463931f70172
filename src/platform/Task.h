#pragma once

#include "platform/Job.h"
#include "platform/Result.h"

#include <exception>

namespace detail {

/// The text of the exception being handled.
QString CurrentExceptionText();

template <class T>
struct TaskJob : Job {
    Result<T> result = Error::Cancelled();

    Result<T> Outcome(bool take)
    {
        if constexpr (std::is_void_v<T> || std::is_copy_constructible_v<T>) {
            if (!take)
                return result;
        }
        return std::move(result);
    }
};

} // namespace detail

/// An operation under way that ends once: completed, failed or cancelled. `co_await` gives its `Result`.
///
/// A task starts when it is made, so several can run side by side, and several routines may wait for one
/// that is kept in a variable. Destroying it cancels it and aborts what it was waiting for.
/// A coroutine outlives its caller's temporaries: take arguments by value, and don't make it a lambda that
/// captures.
template <class T = void>
class [[nodiscard]] Task : public detail::JobOwner<detail::TaskJob<T>>
{
public:
    using detail::JobOwner<detail::TaskJob<T>>::JobOwner;

    /// Meaningful once `IsDone()`.
    const Result<T>& result() const { return this->job()->result; }

    struct promise_type : detail::CoroutinePromise<detail::TaskJob<T>> {
        Task get_return_object()
        {
            this->job->frame = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this->job);
        }
        std::suspend_never initial_suspend() { return {}; }
        void return_value(Result<T> result) { this->job->result = std::move(result); }
        void unhandled_exception() { this->job->result = Error{detail::CurrentExceptionText()}; }
    };
};

/// The other end of a task that a callback ends. Copies end the same task; the first ending counts.
template <class T = void>
class Promise
{
public:
    /// Call once.
    Task<T> GetTask() const { return Task<T>(m_job); }

    void Finish(Result<T> result) const
    {
        const auto job = m_job;
        if (job->IsDone())
            return;
        job->result = std::move(result);
        job->Finish();
    }

    /// `teardown` runs when the task ends or is cancelled, before anyone resumes: disconnect and abort there.
    void OnEnd(std::function<void()> teardown) const { m_job->teardown = std::move(teardown); }

private:
    std::shared_ptr<detail::TaskJob<T>> m_job = std::make_shared<detail::TaskJob<T>>();
};
