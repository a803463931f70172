#pragma once

#include "foundation/ServiceLocator.h"
#include "ui/input/InputManager.h"

/// Lets the back key press a button for as long as it is shown. `BackButton` has one; put one in a dialog's
/// "cancel" too.
class BackButtonHelper : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* ingameBackButton MEMBER ingameBackButton)
    Q_PROPERTY(InputManager* inputManager MEMBER inputManager)

public:
    using Behaviour::Behaviour;

    /// The component's own item unless set.
    QQuickItem* ingameBackButton = nullptr;
    /// The scene's service unless set.
    InputManager* inputManager = nullptr;

protected:
    void OnEnable() override
    {
        if (!ingameBackButton)
            ingameBackButton = Item();
        m_registeredWith = inputManager ? inputManager : ServiceLocator::FindService<InputManager>();
        if (m_registeredWith)
            m_registeredWith->RegisterBackButton(ingameBackButton);
    }

    void OnDisable() override
    {
        if (m_registeredWith)
            m_registeredWith->UnregisterBackButton(ingameBackButton);
    }

private:
    QPointer<InputManager> m_registeredWith;
};
