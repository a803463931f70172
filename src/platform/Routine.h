#pragma once

#include "platform/Task.h"

namespace detail {

struct RoutineJob : Job {
    void Outcome(bool) {}
};

} // namespace detail

/// A coroutine without a result that spans frames. It does nothing until it is given to a `RoutineScope`
/// (as a rule through `Behaviour::StartCoroutine`) or awaited. An exception that leaves it is logged.
class [[nodiscard]] Routine : public detail::JobOwner<detail::RoutineJob>
{
public:
    using JobOwner::JobOwner;

    struct promise_type : detail::CoroutinePromise<detail::RoutineJob> {
        Routine get_return_object();
        std::suspend_always initial_suspend() { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
};

/// Names a started routine without owning it.
class RoutineHandle
{
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::Job> job) : m_job(std::move(job)) {}

    bool IsRunning() const;
    /// Stops the routine, if it still runs, and clears the handle.
    void Stop();

private:
    std::weak_ptr<detail::Job> m_job;
};

/// Owns running routines and stops them when it goes. Declare it after the members that they use.
class RoutineScope
{
public:
    ~RoutineScope() { StopAll(); }

    /// Runs the routine up to its first wait.
    RoutineHandle Start(Routine routine);
    void StopAll();

private:
    std::vector<Routine> m_routines;
};
