/*
 * Sets the item's state and drives its `normalizedTime` with a separate fade coroutine, which
 * `Play` waits for, so that `Display` and `Hide` end when the animation does.
 */
#include "ui/views/AnimationView.h"

Routine AnimationView::Display()
{
    co_await Play(displayStateName);
    RaycastTarget(true);
}

Routine AnimationView::Hide()
{
    RaycastTarget(false);
    co_await Play(hideStateName);
}

Routine AnimationView::Play(QString state)
{
    auto* animator = Item();
    if (!animator->property("normalizedTime").isValid())
        co_return;
    const auto scrub = [animator](double time) { animator->setProperty("normalizedTime", time); };
    // Rewound before the state changes, so that the new state does not begin at the 1 the last run
    // left.
    scrub(0);
    animator->setState(state);
    auto fade =
        Extension::StartFadeUnscaledCoroutine(this, 0, 1, fixedDuration, 0, FadeMode(fadeMode), scrub);
    // The fade runs on its own and would go on if this routine were dropped midway; the guard
    // stops it when the frame goes.
    const auto stop = qScopeGuard([&] { fade.Stop(); });
    co_await WaitUntil([&] { return !fade.IsRunning(); });
}
