#pragma once

#include "ui/camera/WorldCamera.h"

/// Switches a camera between the size it had at the first zoom since the item appeared and a part of that.
class ZoomCamera : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WorldCamera* controlledCamera MEMBER controlledCamera)
    Q_PROPERTY(double zoomFactor MEMBER zoomFactor)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void ZoomIn() { Zoom(zoomFactor); }
    Q_INVOKABLE void ZoomOut() { Zoom(1); }

    WorldCamera* controlledCamera = nullptr;
    double zoomFactor = 0.5;

protected:
    void OnEnable() override { m_initialZoom.reset(); }
    void Start() override { controlledCamera = WorldCamera::OrMain(controlledCamera, this); }

private:
    void Zoom(double factor)
    {
        if (!controlledCamera)
            return;
        if (!m_initialZoom)
            m_initialZoom = controlledCamera->OrthographicSize();
        controlledCamera->SetOrthographicSize(*m_initialZoom * factor);
    }

    std::optional<double> m_initialZoom;
};
