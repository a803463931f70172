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
    /// The button that the back key would press, if any: none on a screen that nothing covers.
    QQuickItem* BackButton() const;

protected:
    void Awake() override;

private:
    QList<QPointer<QQuickItem>> m_activeBackButtons;
};
