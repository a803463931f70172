#pragma once

#include "accounts/forms/CheckedInputField.h"

#include <QRegularExpression>

class EmailInputField : public CheckedInputField
{
    Q_OBJECT
    QML_ELEMENT

public:
    using CheckedInputField::CheckedInputField;

    QString Email() const { return m_accepted; }

    std::optional<QString> Accept(const QString& typed) const override
    {
        // %1 is a word's character in any script; PCRE2's \w leaves out marks, such as Hebrew vowel points.
        static const QRegularExpression regex(
            QString(R"(^[%1]+[%1\-.]*@[%1]+((-[%1]+)|([%1]*))\.[a-z]{2,3}$)")
                .arg(R"(\p{L}\p{M}\p{Nd}\p{Pc})"));
        return regex.match(typed).hasMatch() ? std::optional(typed) : std::nullopt;
    }
};
