#pragma once

#include "foundation/ServiceLocator.h"
#include "ui/panels/PanelDictionnary.h"

/// Lists a panel with its scene's stack, so that the scene need not know the panels of every feature.
class PanelEntry : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FadeEffect* panel MEMBER panel REQUIRED)
    Q_PROPERTY(PanelDictionnary* stack READ Stack NOTIFY stackChanged)

public:
    using Behaviour::Behaviour;

    PanelDictionnary* Stack() const { return m_stack; }

    FadeEffect* panel = nullptr;

signals:
    void stackChanged();

protected:
    void Awake() override
    {
        Assign(m_stack, ServiceLocator::GetService<PanelDictionnary>(), &PanelEntry::stackChanged);
        m_stack->Add(panel);
    }

private:
    PanelDictionnary* m_stack = nullptr;
};
