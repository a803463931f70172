/*
 * Runs a coroutine piece by piece and ends its job exactly once. Resume runs the frame and Stop
 * only marks the job; both then leave it to Settle, which lets Finish destroy the frame and wake
 * the waiters once nothing in it is running.
 */
#include "platform/Job.h"

namespace detail {

bool Job::IsStopped() const
{
    const auto owner = m_owner.lock();
    return m_stopped || (owner && owner->IsStopped());
}

void Job::StartFor(Job& waiter, bool ownsThis)
{
    if (ownsThis)
        m_owner = waiter.weak_from_this();
    if (!started)
        Resume();
}

void Job::Resume()
{
    if (IsDone() || IsStopped())
        return;

    std::vector<std::shared_ptr<Job>> chain;
    for (auto job = shared_from_this(); job; job = job->m_owner.lock()) {
        // Counts the job and its owners as running, so that a Stop made from inside the coroutine
        // only sets the flag, and the frame is destroyed after resume has returned.
        ++job->m_running;
        chain.push_back(job);
    }
    started = true;
    frame.resume();
    for (const auto& job : chain)
        --job->m_running;
    for (const auto& job : chain)
        job->Settle();
}

void Job::Stop()
{
    m_stopped = m_stopped || !IsDone();
    Settle();
}

void Job::Settle()
{
    if (m_running == 0 && (m_stopped || returned))
        Finish();
}

void Job::Finish()
{
    if (std::exchange(m_done, true))
        return;

    // Holds the job while its teardown and waiters run, since they may drop the last other
    // reference.
    const auto self = shared_from_this();
    if (const auto finished = std::exchange(frame, nullptr))
        finished.destroy();
    if (const auto release = std::exchange(teardown, nullptr))
        release();
    for (const auto& entry : std::exchange(m_waiters, {})) {
        if (const auto waiter = entry.lock())
            waiter->Resume();
    }
}

} // namespace detail
