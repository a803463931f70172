#pragma once

#include "platform/Behaviour.h"

/// Tells of the switches of every `FullscreenSwitch`.
class FullscreenEvents : public QObject
{
    Q_OBJECT

signals:
    void toFullScreen();
    void toNormal();
};

/// Lifts its item, which must be anchored to fill its parent, over its whole scene and back. The item comes
/// back by itself when the place it left is hidden.
class FullscreenSwitch : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isFullscreen READ IsFullscreen NOTIFY isFullscreenChanged)

public:
    using Behaviour::Behaviour;

    static FullscreenEvents& Events();

    bool IsFullscreen() const { return !m_baseParent.isNull(); }
    Q_INVOKABLE void SwitchToFullscreen();
    Q_INVOKABLE void SwitchToNormal();
    Q_INVOKABLE void Toggle() { IsFullscreen() ? SwitchToNormal() : SwitchToFullscreen(); }

signals:
    void isFullscreenChanged();

private:
    QPointer<QQuickItem> m_baseParent;
};
