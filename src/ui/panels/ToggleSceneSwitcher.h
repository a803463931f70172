/*
 * Pairs toggles with panels and, on a click, hands the chosen panel to the PanelDictionnary found
 * in Awake. The click is connected after that lookup, because SwitchScene uses the pointer
 * unchecked.
 */
#pragma once

#include "foundation/ServiceLocator.h"
#include "ui/panels/PanelDictionnary.h"

class ToggleSceneEntry : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* toggle MEMBER toggle REQUIRED)
    Q_PROPERTY(FadeEffect* scene MEMBER scene REQUIRED)

public:
    using QObject::QObject;

    QQuickItem* toggle = nullptr;
    FadeEffect* scene = nullptr;
};

/// At a click of its button, replaces the top panel with that of the first toggle that is on.
class ToggleSceneSwitcher : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<ToggleSceneEntry> toggleSceneEntries READ Entries)
    Q_PROPERTY(QQuickItem* button MEMBER button REQUIRED)

public:
    using Behaviour::Behaviour;

    Q_SLOT void SwitchScene()
    {
        // List order decides when several toggles are on. With none on, the loop runs out and the
        // stack stays as it is.
        for (const auto* entry : std::as_const(m_entries)) {
            if (entry->toggle->property("checked").toBool())
                return m_panelDictionnary->Switch(entry->scene);
        }
    }

    QQuickItem* button = nullptr;

protected:
    void Awake() override
    {
        m_panelDictionnary = ServiceLocator::GetService<PanelDictionnary>();
        // Connected by name, since QQuickItem itself declares no `clicked` signal; this is why
        // SwitchScene has to be a slot.
        connect(button, SIGNAL(clicked()), SLOT(SwitchScene()));
    }

private:
    QQmlListProperty<ToggleSceneEntry> Entries() { return {this, &m_entries}; }

    QList<ToggleSceneEntry*> m_entries;
    PanelDictionnary* m_panelDictionnary = nullptr;
};
