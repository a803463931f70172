#pragma once

#include "accounts/forms/Form.h"
#include "platform/Behaviour.h"

/// Holds its field, the component's item, to the last value that it accepted.
class CheckedInputField : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(bool invalid MEMBER m_invalid NOTIFY invalidChanged)

public:
    using Behaviour::Behaviour;

    /// Shows the text and takes it as accepted, unchecked.
    void Init(const QString& text)
    {
        m_accepted = text;
        Form::SetText(Item(), text);
        ClearError();
    }

    /// Accepts what was typed, or puts the last value back and returns false. A tap on a button leaves the
    /// focus in the field, so a form calls this before it reads the value.
    Q_INVOKABLE bool EndEdit()
    {
        const QString typed = Form::Text(Item());
        if (typed == m_accepted)
            return true;
        const auto value = Accept(typed);
        Init(value.value_or(m_accepted));
        Assign(m_invalid, !value, &CheckedInputField::invalidChanged);
        if (value)
            emit submit(*value);
        return bool(value);
    }

signals:
    void submit(const QString& text);
    void invalidChanged();

protected:
    void Awake() override { connect(Item(), SIGNAL(textEdited()), SLOT(ClearError())); }
    virtual std::optional<QString> Accept(const QString& typed) const = 0;

    QString m_accepted;

private:
    Q_SLOT void ClearError() { Assign(m_invalid, false, &CheckedInputField::invalidChanged); }

    bool m_invalid = false;
};
