#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace detail {

/// What tasks and routines share: a piece of work that ends once, and the coroutines that wait for it.
///
/// A coroutine may stop itself, or destroy its own owner, while it runs. Its frame, and those of the
/// coroutines that own it, then stay until it next suspends.
class Job : public std::enable_shared_from_this<Job>
{
public:
    virtual ~Job() = default;

    bool IsDone() const { return m_done || returned; }
    /// This job, or one that owns it, was stopped.
    bool IsStopped() const;

    /// Runs the coroutine until it next suspends.
    void Resume();
    /// Ends the job with the outcome it holds, and resumes those that wait.
    void Finish();
    /// Ends the job where it stands. Those that wait find it cancelled.
    void Stop();
    /// Called when `waiter` begins to wait: starts a coroutine that has not run yet.
    void StartFor(Job& waiter, bool ownsThis);
    void AddWaiter(Job& waiter) { m_waiters.push_back(waiter.weak_from_this()); }

    std::coroutine_handle<> frame;  ///< Null when a `Promise` ends the job.
    std::function<void()> teardown; ///< Runs once, however the job ends.
    bool started = true;            ///< False for a routine that has not run yet.
    bool returned = false;          ///< The coroutine has reached its end.

private:
    void Settle();

    std::weak_ptr<Job> m_owner;
    std::vector<std::weak_ptr<Job>> m_waiters;
    int m_running = 0;
    bool m_stopped = false;
    bool m_done = false;
};

/// Owns a job: letting go of it stops the job.
template <class J>
class JobOwner
{
public:
    JobOwner() = default;
    explicit JobOwner(std::shared_ptr<J> job) : m_job(std::move(job)) {}
    JobOwner(JobOwner&&) noexcept = default;
    JobOwner& operator=(JobOwner&& other) noexcept
    {
        const JobOwner previous(std::exchange(m_job, std::move(other.m_job)));
        return *this;
    }
    ~JobOwner() { Cancel(); }

    /// True too for a default-constructed one.
    bool IsDone() const { return !m_job || m_job->IsDone(); }
    void Cancel()
    {
        if (const auto job = m_job)
            job->Stop();
    }
    const std::shared_ptr<J>& job() const { return m_job; }

private:
    std::shared_ptr<J> m_job;
};

template <class J>
struct Awaiter {
    std::shared_ptr<J> awaited;
    Job& waiter;
    bool owned;

    bool await_ready()
    {
        if (waiter.IsStopped())
            return false;
        awaited->StartFor(waiter, owned);
        return awaited->IsDone() && !waiter.IsStopped();
    }
    void await_suspend(std::coroutine_handle<>) { awaited->AddWaiter(waiter); }
    auto await_resume() { return awaited->Outcome(owned); }
};

template <class J>
struct CoroutinePromise {
    std::shared_ptr<J> job = std::make_shared<J>();

    std::suspend_always final_suspend() noexcept
    {
        job->returned = true;
        return {};
    }

    template <class Other>
    Awaiter<Other> await_transform(JobOwner<Other>&& temporary)
    {
        return {temporary.job(), *job, true};
    }
    template <class Other>
    Awaiter<Other> await_transform(const JobOwner<Other>& shared)
    {
        return {shared.job(), *job, false};
    }
};

} // namespace detail
