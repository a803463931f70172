#pragma once

#include "platform/Behaviour.h"

/// Fades its item in and out on game time, showing it before a fade-in and hiding it after a fade-out.
class FadeEffect : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showOnStart MEMBER showOnStart)
    Q_PROPERTY(bool showOnEnable MEMBER showOnEnable)
    Q_PROPERTY(bool hideOnStart MEMBER hideOnStart)
    Q_PROPERTY(double defaultDuration MEMBER defaultDuration)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void Show(bool isShowing) { FadeTo(isShowing ? 1 : 0); }
    /// Starts from the present opacity, unless a fade to the same opacity is under way already. A negative
    /// duration means `defaultDuration`.
    /// Inside a hidden parent there is nothing to watch, and the item takes its end state at once.
    Q_INVOKABLE void FadeTo(double targetAlpha, double duration = -1);
    /// Fades in, and out again `defaultDuration` after the start.
    Q_INVOKABLE void StartBlink();

    bool showOnStart = false;
    bool showOnEnable = false;
    bool hideOnStart = false;
    double defaultDuration = 0.5;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void FadeFrom(double alpha, double targetAlpha);
    void Arrive();

    RoutineHandle m_fade;
    std::optional<double> m_target;
};
