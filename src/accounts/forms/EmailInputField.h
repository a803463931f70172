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

    std::optional<QString> Accept(const QString& typed) const override
    {
        return Extension::ValidEmail(typed) ? std::optional(typed) : std::nullopt;
    }
};
