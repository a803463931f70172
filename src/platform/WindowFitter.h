#pragma once

#include "platform/Behaviour.h"

#include <QPointer>
#include <QScreen>
#include <QWindow>

/// Keeps the window of its item on its screen, as `WindowFit` says: as it opens, when it comes to another
/// screen, and when its screen's available area changes.
class WindowFitter : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Behaviour::Behaviour;

protected:
    void Awake() override;

private:
    void Follow(QScreen* screen);
    void Fit();

    QPointer<QWindow> m_window;
    QMetaObject::Connection m_screenArea;
};
