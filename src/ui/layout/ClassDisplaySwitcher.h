#pragma once

#include "platform/Behaviour.h"

/// Switches a grid between two columns and one large one, and remembers the choice for each panel and place.
class ClassDisplaySwitcher : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* button MEMBER button REQUIRED)
    Q_PROPERTY(QQuickItem* layout MEMBER layout REQUIRED)
    Q_PROPERTY(QQuickItem* panel MEMBER panel REQUIRED)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void LoadDisplay();
    Q_INVOKABLE void SetDisplayToDefaultWithoutSaving() { Apply(2); }

    QQuickItem* button = nullptr;
    /// A `Grid`, or any item with `columns` and `topPadding`.
    QQuickItem* layout = nullptr;
    /// Its `objectName` starts the settings key.
    QQuickItem* panel = nullptr;

protected:
    void Start() override;

private:
    Q_SLOT void SwitchDisplay();
    void Apply(int columns);
    QString Key() const { return panel->objectName() + m_location; }

    QString m_location;
};
