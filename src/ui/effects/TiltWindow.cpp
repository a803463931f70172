/*
 * Turns pointer positions into a target from -1 to 1 on each axis and eases `m_rot` towards it. A
 * pointer move switches updating on, and Update switches it off once the rest is negligible.
 */
#include "ui/effects/TiltWindow.h"

#include "platform/Clock.h"
#include "ui/input/ExtendedStandaloneInputModule.h"

void TiltWindow::Awake()
{
    const auto aim = [this](QPointF pointer) {
        const auto* window = Item()->window();
        if (!window)
            return;
        // In a window 800 wide, x = 600 gives 0.5; y is flipped, so the top is 1.
        m_target = {std::clamp(2 * pointer.x() / window->width() - 1, -1.0, 1.0),
                    std::clamp(1 - 2 * pointer.y() / window->height(), -1.0, 1.0)};
        SetUpdating(true);
    };
    connect(&ExtendedStandaloneInputModule::Get(), &ExtendedStandaloneInputModule::pointerMoved, this, aim);
}

void TiltWindow::Update()
{
    constexpr double speed = 5;
    constexpr double atRest = 1e-3;
    // Capped at 1, or a long frame would overshoot the target.
    m_rot += (m_target - m_rot) * std::min(Clock::Get().DeltaTime() * speed, 1.0);
    emit anglesChanged();
    SetUpdating((m_target - m_rot).manhattanLength() > atRest);
}
