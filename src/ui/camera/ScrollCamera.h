#pragma once

#include "ui/camera/WorldCamera.h"

/// Pans a camera with a slider, from where the camera stood at the first move since the item appeared.
class ScrollCamera : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WorldCamera* controlledCamera MEMBER controlledCamera)
    Q_PROPERTY(QPointF panLimits MEMBER panLimits)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void OnScroll(double value)
    {
        if (!controlledCamera)
            return;
        if (!m_initialPosition)
            m_initialPosition = controlledCamera->Position();
        const double pan = std::lerp(panLimits.x(), panLimits.y(), std::clamp(value, 0.0, 1.0));
        controlledCamera->SetPosition(*m_initialPosition + QPointF(pan, 0));
    }

    WorldCamera* controlledCamera = nullptr;
    /// The pan at the slider's start (x) and at its end (y).
    QPointF panLimits{3, 0};

protected:
    void OnEnable() override { m_initialPosition.reset(); }
    void Start() override { controlledCamera = WorldCamera::OrMain(controlledCamera, this); }

private:
    std::optional<QPointF> m_initialPosition;
};
