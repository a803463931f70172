#pragma once

#include "platform/Behaviour.h"

#include <QColor>

/// A layer that keeps touches from what lies under it; `LockLayer` is the usual one. Locks do not nest.
class PanelLocker : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Behaviour* menuCameraController MEMBER menuCameraController)
    Q_PROPERTY(QQuickItem* lockPanel MEMBER lockPanel REQUIRED)

public:
    using Behaviour::Behaviour;

    /// Dims the screen and stops the camera.
    Q_INVOKABLE void Lock()
    {
        EnableCamera(false);
        ChangePanelAlpha(0.5);
        lockPanel->setVisible(true);
    }

    Q_INVOKABLE void LockOnlyClickOrTouch()
    {
        ChangePanelAlpha(0);
        lockPanel->setVisible(true);
    }

    Q_INVOKABLE void UnLock()
    {
        EnableCamera(true);
        lockPanel->setVisible(false);
    }

    Q_INVOKABLE void ChangePanelAlpha(float alpha)
    {
        auto color = lockPanel->property("color").value<QColor>();
        color.setAlphaF(alpha);
        lockPanel->setProperty("color", color);
    }

    Behaviour* menuCameraController = nullptr;
    QQuickItem* lockPanel = nullptr;

private:
    void EnableCamera(bool enabled)
    {
        if (menuCameraController)
            menuCameraController->SetEnabled(enabled);
    }
};
