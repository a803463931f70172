#pragma once

#include "accounts/requests/Request.h"
#include "ui/effects/FadeEffect.h"
#include "ui/input/RegexChecker.h"

/// Sends the adult's message to the app's contact address.
class Contact : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FadeEffect* contactPanel MEMBER contactPanel REQUIRED)
    Q_PROPERTY(QQuickItem* emailInputfield MEMBER emailInputfield REQUIRED)
    Q_PROPERTY(RegexChecker* emailRegex MEMBER emailRegex REQUIRED)
    Q_PROPERTY(QQuickItem* messageInputfield MEMBER messageInputfield REQUIRED)
    Q_PROPERTY(Request* sendEmailRequest MEMBER sendEmailRequest REQUIRED)
    Q_PROPERTY(int maxChar MEMBER maxChar)
    Q_PROPERTY(int charLeft MEMBER m_charLeft NOTIFY changed)
    Q_PROPERTY(bool invalidEmail MEMBER m_invalidEmail NOTIFY changed)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void OpenContactPanel();
    /// Holds the message to `maxChar`, and counts what is left.
    Q_INVOKABLE void MessageChanged();
    Q_INVOKABLE void TrySendEmail();

    /// The mail's HTML. Nothing that was typed can act as markup or as a placeholder.
    static QString Compose(QString mailTemplate, const QString& email, const QString& message);

    FadeEffect* contactPanel = nullptr;
    QQuickItem* emailInputfield = nullptr;
    RegexChecker* emailRegex = nullptr;
    QQuickItem* messageInputfield = nullptr;
    Request* sendEmailRequest = nullptr;
    int maxChar = 1000;
    QString objectText = "[APP] Nouveau message d'un utilisateur de l'application";
    QString emailTemplatePath = "text/email_contact_template_fr";

signals:
    void changed();

private:
    void SendEmail();
    void ClearMessage();

    int m_charLeft = 0;
    bool m_invalidEmail = false;
};
