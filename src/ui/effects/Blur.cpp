#include "ui/effects/Blur.h"

#include "platform/Clock.h"

Routine Blur::LerpBlur(double targetValue)
{
    constexpr double stepSize = 0.05;
    constexpr double rounding = 1e-9;

    panel->setVisible(true);
    if (m_size == targetValue)
        co_return;

    const double direction = m_size < targetValue ? 1 : -1;
    int steps = 1;
    for (double value = m_size; (targetValue - value) * direction > -rounding;) {
        value += direction * std::min(steps * stepSize, std::abs(targetValue - value) + stepSize);
        SetIntensity(value);
        co_await NextFrame();
        // A slow device makes up for the frames it drops, or a scene change would last as long as it likes.
        steps = std::max(1, qRound(Clock::Get().UnscaledDeltaTime() / Clock::frameTime));
    }
    panel->setVisible(direction > 0);
    SetIntensity(direction > 0 ? full : 0);
}

void Blur::Restart(double targetValue)
{
    StopAllCoroutines();
    StartCoroutine(LerpBlur(targetValue));
}
