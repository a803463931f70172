/*
 * Moves a child's identity between the record and four controls. A caller fills the form, ends any
 * edit still under way, and copies the values back once that succeeds. The names pass through
 * unchecked, while the e-mail address and phone number go through checked fields.
 */
#pragma once

#include "accounts/Child.h"
#include "accounts/forms/EmailInputField.h"
#include "accounts/forms/PhoneInputField.h"

/// A child's names, e-mail address and phone number. `IdentityFields` shows it.
class IdentityForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* lastNameInputField MEMBER lastNameInputField REQUIRED)
    Q_PROPERTY(QQuickItem* firstNameInputField MEMBER firstNameInputField REQUIRED)
    Q_PROPERTY(EmailInputField* emailInputField MEMBER emailInputField REQUIRED)
    Q_PROPERTY(PhoneInputField* phoneInputField MEMBER phoneInputField REQUIRED)

public:
    using QObject::QObject;

    void Fill(const Child& child)
    {
        Form::SetText(lastNameInputField, child.Name);
        Form::SetText(firstNameInputField, child.Firstname);
        emailInputField->Init(child.Email);
        phoneInputField->Init(child.Phone);
    }

    /// False when an entry that was still being typed is refused.
    bool EndEdit()
    {
        // Stored first, so that a refused address does not keep the phone field from being checked
        // and showing its own error.
        const bool emailAccepted = emailInputField->EndEdit();
        return phoneInputField->EndEdit() && emailAccepted;
    }

    // Takes the last accepted address and number, not the text on screen, so call `EndEdit` first
    // or a pending entry is lost.
    void CopyTo(Child& child) const
    {
        child.Name = Form::Text(lastNameInputField);
        child.Firstname = Form::Text(firstNameInputField);
        child.Email = emailInputField->Email();
        child.Phone = phoneInputField->PhoneNumber();
    }

    QQuickItem* lastNameInputField = nullptr;
    QQuickItem* firstNameInputField = nullptr;
    EmailInputField* emailInputField = nullptr;
    PhoneInputField* phoneInputField = nullptr;
};
