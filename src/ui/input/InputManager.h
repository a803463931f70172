#pragma once

#include "platform/Behaviour.h"

/// The scene's service for the back key, which presses the back button that was shown last.
class InputManager : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void RegisterBackButton(QQuickItem* pButton);
    Q_INVOKABLE void UnregisterBackButton(QQuickItem* pButton) { m_activeBackButtons.removeAll(pButton); }
    /// Clicks the last button, even a disabled one.
    Q_INVOKABLE void Back();
    /// Whether the back key would press anything: false on a screen that nothing covers.
    bool HasBackButton() const;

protected:
    void Awake() override;

private:
    QList<QPointer<QQuickItem>> m_activeBackButtons;
};
