/*
 * Checks the address, asks for the reset e-mail and shows how that went. After a success further
 * clicks are ignored until the form appears again.
 */
#include "accounts/adult/PasswordForget.h"

#include "accounts/Users.h"
#include "accounts/forms/Form.h"
#include "foundation/Extension.h"

void PasswordForget::OnClick()
{
    if (m_busy || m_sent)
        return;
    const QString address = Form::Text(emailInput).trimmed();
    m_busy = Extension::ValidEmail(address);
    m_error = m_busy ? "" : "account_invalid_email";
    emit changed();
    // `AskForReset` takes the address by value, because this function returns while the routine
    // still waits.
    if (m_busy)
        StartCoroutine(AskForReset(address));
}

void PasswordForget::OnEnable()
{
    // Also clears a `busy` left by a request that was cut short.
    m_busy = m_sent = false;
    m_error.clear();
    emit changed();
}

Routine PasswordForget::AskForReset(QString address)
{
    const auto asked = co_await FirebaseSetup::auth->SendPasswordResetEmail(address);
    m_busy = false;
    m_sent = bool(asked);
    if (!asked) {
        qCCritical(logAccounts) << "Could not ask for a password reset:" << asked.error();
        m_error = asked.error().kind == Error::Kind::Connection ? "no_connection" : "reset_failed";
    }
    emit changed();
}
