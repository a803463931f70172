#pragma once

#include "platform/Behaviour.h"

/// Asks for the e-mail with which a forgotten password is reset. It starts afresh each time it appears.
class PasswordForget : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* emailInput MEMBER emailInput REQUIRED)
    Q_PROPERTY(bool busy MEMBER m_busy NOTIFY changed)
    Q_PROPERTY(bool sent MEMBER m_sent NOTIFY changed)
    Q_PROPERTY(QString error MEMBER m_error NOTIFY changed)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void OnClick();

    QQuickItem* emailInput = nullptr;

signals:
    void changed();

protected:
    void OnEnable() override;

private:
    Routine AskForReset(QString address);

    bool m_busy = false;
    bool m_sent = false;
    /// A text key, empty while there is nothing to say.
    QString m_error;
};
