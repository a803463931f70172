#pragma once

#include "platform/Behaviour.h"

#include <QPointer>
#include <QScreen>
#include <QWindow>

/// Keeps the window of its item on its screen, as `WindowFit` says: as it opens, again once it is shown and
/// the frame around it is known, when it comes to another screen, and when its screen's available area
/// changes. A window that its user has maximised or made full-screen is left to the window manager.
class WindowFitter : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Behaviour::Behaviour;

protected:
    void Awake() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow(QScreen* screen);
    void Fit();

    QPointer<QWindow> m_window;
    QMetaObject::Connection m_screenArea;
};
