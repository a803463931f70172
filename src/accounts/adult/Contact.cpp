/*
 * Checks the typed address and message, fits them into an HTML template and posts the result as a
 * form. The message is cleared when the panel opens and after a successful send, so a failed send
 * leaves the text in place.
 */
#include "accounts/adult/Contact.h"

#include "accounts/Log.h"
#include "accounts/Session.h"
#include "accounts/forms/Form.h"
#include "platform/Deployment.h"
#include "platform/Resources.h"

void Contact::OpenContactPanel()
{
    Form::SetText(emailInputfield, Session::parent->email);
    ClearMessage();
    contactPanel->Show(true);
}

void Contact::MessageChanged()
{
    const int length = int(Form::Text(messageInputfield).size());
    if (length > maxChar) {
        // What has just been typed or pasted ends at the cursor.
        const int end = std::max(messageInputfield->property("cursorPosition").toInt(), length - maxChar);
        // With a limit of 1000, a length of 1005 and the cursor at 500, this removes 495 to 500.
        // With the cursor at 2, `end` is raised to 5 so that the start is not negative.
        QMetaObject::invokeMethod(messageInputfield, "remove", Q_ARG(int, end - (length - maxChar)),
                                  Q_ARG(int, end));
    }
    // `length` dates from before the removal; a text that was too long gives a negative number
    // here, hence the floor of 0.
    Assign(m_charLeft, std::max(maxChar - length, 0), &Contact::changed);
}

void Contact::TrySendEmail()
{
    Assign(m_invalidEmail, !emailRegex->Check(), &Contact::changed);
    if (m_invalidEmail || Form::Text(messageInputfield).isEmpty() || sendEmailRequest->IsBusy())
        return;
    qCInfo(logAccounts) << "OK !";
    SendEmail();
}

QString Contact::Compose(QString mailTemplate, const QString& email, const QString& message)
{
    // The address goes in first, with its braces escaped, so a typed "{message}" is not filled in
    // by the next step. Line breaks come last, as escaping would turn their tags into text.
    return mailTemplate.replace("{email}", email.toHtmlEscaped().replace('{', "&#123;"))
        .replace("{message}", message.toHtmlEscaped())
        .replace(QRegularExpression("\r\n|[\r\n]"), "</br>");
}

void Contact::SendEmail()
{
    const auto mailTemplate = Resources::LoadText(emailTemplatePath);
    if (!mailTemplate) {
        qCCritical(logAccounts) << "Missing mail template" << emailTemplatePath;
        return;
    }
    sendEmailRequest->Prepare(Request::FormFields{
        {"email_destinataire", Deployment::Get().contactAddress},
        {"objet", objectText},
        {"message", Compose(*mailTemplate, Form::Text(emailInputfield), Form::Text(messageInputfield))},
    });
    sendEmailRequest->AddSuccessListener(this, &Contact::ClearMessage);
    sendEmailRequest->Send();
}

void Contact::ClearMessage()
{
    Assign(m_invalidEmail, false, &Contact::changed);
    Form::SetText(messageInputfield, {});
    // Counts again from the empty field, which gives the full `maxChar`.
    MessageChanged();
}
