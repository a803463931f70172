/*
 * Decides how each request ends, from faults set beforehand and the number of requests recorded so
 * far. The setters and Meet share that state under one mutex.
 */
#include "local_services/Faults.h"

#include <QThread>

namespace local {

void Faults::SetLatency(int milliseconds)
{
    const std::scoped_lock lock(m_mutex);
    m_latency = milliseconds;
}

void Faults::FailRequest(int nth, int status)
{
    const std::scoped_lock lock(m_mutex);
    // With three requests recorded, an `nth` of 1 is stored under 4, the count Meet sees once it
    // has added its own.
    m_failures[m_requests.size() + nth] = status;
}

void Faults::FailFrom(int nth, int status)
{
    const std::scoped_lock lock(m_mutex);
    m_failingFrom = m_requests.size() + nth;
    m_lastingFailure = status;
}

void Faults::SetDown(bool down)
{
    const std::scoped_lock lock(m_mutex);
    m_down = down;
}

QStringList Faults::Requests() const
{
    const std::scoped_lock lock(m_mutex);
    return m_requests;
}

void Faults::Reset()
{
    const std::scoped_lock lock(m_mutex);
    m_requests.clear();
    m_failures.clear();
    m_failingFrom = 0;
    m_lastingFailure = 0;
    m_latency = 0;
    m_down = false;
}

int Faults::Meet(const QString& request)
{
    std::unique_lock lock(m_mutex);
    m_requests << request;
    const bool isLasting = m_failingFrom > 0 && m_requests.size() >= m_failingFrom;
    // Down outranks a lasting failure, which outranks a single one; `take` gives 0 when none is
    // set.
    const int failure = m_down      ? dropRequest
                        : isLasting ? m_lastingFailure
                                    : m_failures.take(m_requests.size());
    const int latency = m_latency;
    // Sleeping with the lock held would make concurrent requests wait one after another.
    lock.unlock();
    QThread::msleep(latency);
    return failure;
}

} // namespace local
