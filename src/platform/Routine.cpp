/*
 * Starts, tracks and stops coroutines that give no result. The promise makes a routine that has
 * not run yet, RoutineScope owns and resumes it, and the handle returned holds only a weak
 * reference.
 */
#include "platform/Routine.h"

#include "platform/Log.h"

QString detail::CurrentExceptionText()
{
    try {
        // Rethrows the exception being handled to learn its type. With none in flight, this would
        // terminate the program.
        throw;
    } catch (const std::exception& exception) {
        return QString::fromUtf8(exception.what());
    } catch (...) {
        return "Unknown exception";
    }
}

Routine Routine::promise_type::get_return_object()
{
    job->frame = std::coroutine_handle<promise_type>::from_promise(*this);
    job->started = false;
    return Routine(job);
}

void Routine::promise_type::unhandled_exception()
{
    qCCritical(logPlatform).noquote() << detail::CurrentExceptionText();
}

bool RoutineHandle::IsRunning() const
{
    const auto job = m_job.lock();
    return job && !job->IsDone() && !job->IsStopped();
}

void RoutineHandle::Stop()
{
    if (const auto job = std::exchange(m_job, {}).lock())
        job->Stop();
}

RoutineHandle RoutineScope::Start(Routine routine)
{
    std::erase_if(m_routines, [](const Routine& held) { return held.IsDone(); });
    // Taken before the move, so that nothing after Resume needs the scope.
    const auto job = routine.job();
    m_routines.push_back(std::move(routine));
    job->Resume(); // May destroy this scope.
    return RoutineHandle(job);
}

void RoutineScope::StopAll()
{
    // The member is emptied first; the routines stop as this local list goes.
    const auto stopped = std::exchange(m_routines, {});
}
