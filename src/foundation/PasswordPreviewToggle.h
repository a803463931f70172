#pragma once

#include "foundation/ItemExtensions.h"
#include "platform/Behaviour.h"

/// Lets the user peek at a password being typed. The text is masked again each time the field appears.
class PasswordPreviewToggle : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* inputfield MEMBER inputfield)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void PreviewPassword() { TextInputExtensions::PreviewPassword(inputfield); }

    /// The component's own item unless set.
    QQuickItem* inputfield = nullptr;

protected:
    void OnEnable() override
    {
        if (!inputfield)
            inputfield = Item();
        TextInputExtensions::SetPasswordChar(inputfield);
        TextInputExtensions::PreviewPassword(inputfield, false);
    }
};
