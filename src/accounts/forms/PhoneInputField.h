#pragma once

#include "accounts/forms/CheckedInputField.h"

/// Writes French and North-American numbers in their usual form, and keeps international ones as typed.
class PhoneInputField : public CheckedInputField
{
    Q_OBJECT
    QML_ELEMENT

public:
    using CheckedInputField::CheckedInputField;

    QString PhoneNumber() const { return m_accepted; }

    std::optional<QString> Accept(const QString& typed) const override;
};
