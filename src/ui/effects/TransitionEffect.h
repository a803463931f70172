#pragma once

#include "foundation/Extension.h"
#include "ui/effects/FadeEffect.h"

/// Hands over from one faded panel to another.
class TransitionEffect : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FadeEffect* currentPanel MEMBER currentPanel REQUIRED)
    Q_PROPERTY(FadeEffect* nextPanel MEMBER nextPanel REQUIRED)

public:
    using Behaviour::Behaviour;

    /// The next panel is only switched on; it fades in if its `showOnEnable` is set.
    Q_INVOKABLE void Switch()
    {
        constexpr double overlapDelay = 0.2;
        currentPanel->FadeTo(0);
        Extension::StartDelayedCoroutine(this, overlapDelay, [this] { nextPanel->SetActive(true); });
    }

    FadeEffect* currentPanel = nullptr;
    FadeEffect* nextPanel = nullptr;
};
