/*
 * Each press looks up the button that is held down and runs a coroutine that swells it and lets it
 * shrink again.
 */
#include "ui/input/ClickDetector.h"

#include "platform/Clock.h"
#include "ui/input/ExtendedStandaloneInputModule.h"

#include <numbers>

void ClickDetector::Awake()
{
    using Input = ExtendedStandaloneInputModule;
    const auto punchSelected = [this] {
        auto* selected = Input::GetPointerEventData(Input::primaryPointer).SelectedObject();
        if (!selected || !IsActive())
            return;
        // One handle serves every button, so a new press ends the punch before it.
        m_punch.Stop();
        m_punch = StartCoroutine(Punch(selected));
    };
    // Queued, so that the press has reached its button.
    connect(&Input::Get(), &Input::pointerPressed, this, punchSelected, Qt::QueuedConnection);
}

Routine ClickDetector::Punch(QPointer<QQuickItem> item)
{
    constexpr double amount = 1.2;
    constexpr double duration = 0.05;
    const double rest = item->scale();
    // Also runs if the coroutine is destroyed halfway, so the button does not stay enlarged.
    const auto restore = qScopeGuard([&] {
        if (item)
            item->setScale(rest);
    });
    for (double time = 0; item && time < duration; time += Clock::Get().DeltaTime()) {
        // The sine peaks when `eased` is 0.5, about 45 ms in, at 1 + 1.2 = 2.2 times the resting
        // scale.
        const double eased = QEasingCurve(QEasingCurve::InExpo).valueForProgress(time / duration);
        item->setScale(rest * (1 + amount * std::sin(eased * std::numbers::pi)));
        co_await NextFrame();
    }
}
