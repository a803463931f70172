#pragma once

#include "platform/Behaviour.h"
#include "ui/input/ExtendedStandaloneInputModule.h"

/// Keeps the back key from the screens under its item, for as long as that is shown.
class BackKeyBlocker : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Behaviour::Behaviour;

protected:
    void OnEnable() override { m_guard = ExtendedStandaloneInputModule::Get().BlockBackKey(); }
    void OnDisable() override { m_guard.reset(); }

private:
    std::shared_ptr<void> m_guard;
};
