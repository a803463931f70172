/*
 * Keeps at most one `Count` routine: `OnEnable` stops the old one and starts afresh, for
 * activation, `SetRunning` and `Restart` alike.
 */
#include "platform/Delay.h"

void Delay::SetRunning(bool running)
{
    if (running == m_running)
        return;
    Assign(m_running, running, &Delay::runningChanged);
    OnEnable();
}

void Delay::Restart()
{
    SetRunning(true);
    // `SetRunning` returns early when already running, so this call restarts the count.
    OnEnable();
}

void Delay::OnEnable()
{
    StopAllCoroutines();
    if (m_running && IsActive())
        StartCoroutine(Count());
}

Routine Delay::Count()
{
    for (bool again = true; again;) {
        co_await WaitForSeconds(seconds);
        again = repeat;
        Assign(m_running, again, &Delay::runningChanged);
        emit triggered();
    }
}
