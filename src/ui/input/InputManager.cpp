/*
 * Keeps the back buttons in the order they were registered; the back key clicks the newest that
 * still exists.
 */
#include "ui/input/InputManager.h"

#include "foundation/ItemExtensions.h"
#include "foundation/ServiceLocator.h"
#include "ui/input/ExtendedStandaloneInputModule.h"

void InputManager::RegisterBackButton(QQuickItem* pButton)
{
    // A button that registers again moves to the end instead of being listed twice.
    UnregisterBackButton(pButton);
    m_activeBackButtons.append(pButton);
}

void InputManager::Back()
{
    // A destroyed button leaves a null entry, which must not be taken for the last one.
    m_activeBackButtons.removeAll(nullptr);
    if (!m_activeBackButtons.isEmpty())
        ButtonExtensions::Click(m_activeBackButtons.last());
}

QQuickItem* InputManager::BackButton() const
{
    for (auto button = m_activeBackButtons.crbegin(); button != m_activeBackButtons.crend(); ++button) {
        if (*button)
            return *button;
    }
    return nullptr;
}

void InputManager::Awake()
{
    ServiceLocator::AddService<InputManager>(this);
    connect(&ExtendedStandaloneInputModule::Get(), &ExtendedStandaloneInputModule::backPressed, this, [this] {
        if (IsActive())
            Back();
    });
}
