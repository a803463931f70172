/*
 * Builds each wait on the clock: a frame is one emission of its signal, and the timed waits differ
 * only in their time base.
 */
#include "platform/Wait.h"

#include "platform/Clock.h"

Routine NextFrame()
{
    (void)co_await WaitForSignal(&Clock::Get(), &Clock::frame);
}

Routine WaitForSeconds(double seconds)
{
    (void)co_await Clock::Get().After(seconds, Clock::Base::Game);
}

Routine WaitForSecondsRealtime(double seconds)
{
    (void)co_await Clock::Get().After(seconds, Clock::Base::Real);
}

Routine WaitUntil(std::function<bool()> condition)
{
    // Asked before the first wait, so a condition that already holds costs no frame.
    while (!condition())
        co_await NextFrame();
}
