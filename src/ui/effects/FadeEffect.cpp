#include "ui/effects/FadeEffect.h"

#include "foundation/Extension.h"

void FadeEffect::FadeTo(double targetAlpha, double duration)
{
    // Asked again on its way, a fade keeps its pace: a panel told to hide at every tap would never go.
    if (m_target == targetAlpha)
        return;
    if (targetAlpha > 0 && !Item()->isVisible()) {
        Item()->setOpacity(0);
        SetActive(true);
    }

    m_fade.Stop();
    m_target = targetAlpha;
    if (!IsActive()) {
        Arrive();
        return;
    }
    m_fade = Extension::StartFadeCoroutine(
        this, Item()->opacity(), targetAlpha, duration < 0 ? defaultDuration : duration, 0, FadeMode::Linear,
        [this](double alpha) { Item()->setOpacity(alpha); }, [this] { Arrive(); });
}

void FadeEffect::StartBlink()
{
    FadeTo(1);
    Extension::StartDelayedCoroutine(this, defaultDuration, [this] { FadeTo(0); });
}

void FadeEffect::OnEnable()
{
    if (showOnEnable)
        FadeFrom(0, 1);
}

void FadeEffect::Start()
{
    if (showOnStart)
        FadeFrom(0, 1);
    if (hideOnStart)
        FadeFrom(1, 0);
}

void FadeEffect::OnDisable()
{
    // A fade cut short by a parent's hiding must not leave the item half there.
    if (m_target && IsAlive())
        Arrive();
}

void FadeEffect::FadeFrom(double alpha, double targetAlpha)
{
    Item()->setOpacity(alpha);
    FadeTo(targetAlpha);
}

void FadeEffect::Arrive()
{
    const double target = *std::exchange(m_target, std::nullopt);
    if (target > 0) {
        Item()->setOpacity(target);
        return;
    }
    // Hidden, the item may as well be opaque: whoever merely switches it on again will see it.
    SetActive(false);
    Item()->setOpacity(1);
}
