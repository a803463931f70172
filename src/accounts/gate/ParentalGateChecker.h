/*
 * Keeps a lock that opens when the typed text equals the signed-in adult's password. `Lock` resets
 * the field and the refusal and shows the panel; `CheckPassword` then either marks the attempt as
 * refused and leaves the panel up, or hides it and emits `passwordValid`, which is how an owner
 * learns that the way is free.
 */
#pragma once

#include "accounts/Log.h"
#include "accounts/Session.h"
#include "ui/effects/FadeEffect.h"

/// A lock that the signed-in adult's password opens. `PasswordLock` shows it.
class ParentalGateChecker : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* passwordInputField MEMBER passwordInputField REQUIRED)
    Q_PROPERTY(FadeEffect* lockPanel MEMBER lockPanel REQUIRED)
    Q_PROPERTY(bool refused READ IsRefused NOTIFY refusedChanged)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void Lock()
    {
        passwordInputField->setProperty("text", "");
        // Otherwise the refusal of an earlier attempt would greet the next one.
        Assign(m_refused, false, &ParentalGateChecker::refusedChanged);
        m_locked = true;
        lockPanel->Show(true);
    }

    Q_INVOKABLE void CheckPassword()
    {
        if (!Session::auth) {
            qCCritical(logAccounts) << "something went wrong";
            return;
        }
        // A second tap while the panel fades out stops here, so one opening emits `passwordValid`
        // once.
        if (!m_locked)
            return;
        m_locked = passwordInputField->property("text").toString() != Session::auth->pwd;
        Assign(m_refused, m_locked, &ParentalGateChecker::refusedChanged);
        if (m_locked)
            return;
        passwordInputField->setProperty("text", "");
        lockPanel->Show(false);
        emit passwordValid();
    }

    /// The last password tried was wrong.
    bool IsRefused() const { return m_refused; }

    QQuickItem* passwordInputField = nullptr;
    FadeEffect* lockPanel = nullptr;

signals:
    void refusedChanged();
    void passwordValid();

private:
    bool m_locked = true;
    bool m_refused = false;
};
