#pragma once

#include "platform/Behaviour.h"

/// Of the buttons in its item, keeps the one clicked last disabled; at first, the first.
class ButtonsSwitch : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void SetAllInteractable();

protected:
    void Start() override { StartCoroutine(FindButtons()); }

private:
    Routine FindButtons();
    Q_SLOT void OnButtonClicked();

    QList<QPointer<QQuickItem>> m_buttons;
};
