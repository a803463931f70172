#pragma once

#include "accounts/forms/CheckedInputField.h"
#include "foundation/Extension.h"

class EmailInputField : public CheckedInputField
{
    Q_OBJECT
    QML_ELEMENT

public:
    using CheckedInputField::CheckedInputField;

    QString Email() const { return m_accepted; }

    /// The spaces around an address are dropped, as sign-up and the reset drop them.
    std::optional<QString> Accept(const QString& typed) const override
    {
        const QString address = typed.trimmed();
        return Extension::ValidEmail(address) ? std::optional(address) : std::nullopt;
    }
};
