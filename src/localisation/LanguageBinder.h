#pragma once

#include "localisation/LanguageManager.h"
#include "platform/Behaviour.h"

/// The base of the components that write texts into labels: whenever one is visible, it shows the current
/// language.
class LanguageBinder : public Behaviour
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE virtual void Refresh() = 0;

protected:
    virtual void OnLanguageChanged() { Refresh(); }

    void OnEnable() override
    {
        Refresh();
        connect(&LanguageManager::Get(), &LanguageManager::languageChanged, this,
                &LanguageBinder::OnLanguageChanged);
    }
    void OnDisable() override { LanguageManager::Get().disconnect(this); }
};
