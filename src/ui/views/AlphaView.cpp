/*
 * Runs the item's opacity in a straight line over `fixedDuration` real seconds, one step a frame;
 * touches are let in after the fade in and shut out before the fade out.
 */
#include "ui/views/AlphaView.h"

#include "platform/Clock.h"

Routine AlphaView::Display()
{
    co_await Fade(0, 1);
    RaycastTarget(true);
}

Routine AlphaView::Hide()
{
    RaycastTarget(false);
    co_await Fade(1, 0);
}

Routine AlphaView::Fade(double from, double to)
{
    const double start = Clock::Get().RealTime();
    for (double time = 0; time < fixedDuration; time = Clock::Get().RealTime() - start) {
        Item()->setOpacity(std::lerp(from, to, time / fixedDuration));
        co_await NextFrame();
    }
    // The last step in the loop falls short of the end value; a duration of 0 skips the loop and
    // lands here at once.
    Item()->setOpacity(to);
}
