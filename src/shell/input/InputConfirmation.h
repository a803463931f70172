#pragma once

#include "platform/Behaviour.h"

/// Turns a key, or the pointer on its element, held for `pressTime` into one action. `HoldArea` shows it.
class InputConfirmation : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int key MEMBER key)
    Q_PROPERTY(double pressTime MEMBER pressTime)
    Q_PROPERTY(bool autoDisable MEMBER autoDisable)
    Q_PROPERTY(QQmlListProperty<QQuickItem> exceptions READ Exceptions)
    Q_PROPERTY(double fill MEMBER m_fill NOTIFY fillChanged)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void OnPointerDown() { Hold(m_pointerHeld, true); }
    Q_INVOKABLE void OnPointerUp() { Hold(m_pointerHeld, false); }

    int key = 0;
    /// Seconds.
    double pressTime = 1;
    /// Switches itself off after the action.
    bool autoDisable = false;

signals:
    void action();
    void fillChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Holding does nothing while one of these has the focus.
    QQmlListProperty<QQuickItem> Exceptions() { return {this, &m_exceptions}; }
    void Hold(bool& input, bool held);
    void Init();

    QList<QQuickItem*> m_exceptions;
    bool m_keyHeld = false;
    bool m_pointerHeld = false;
    double m_fill = 0;
};
