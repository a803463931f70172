/*
 * Declares the panel's two-step changes: a `Try` method reads its field and hands the text to the
 * matching `Update` method, which sends it. The matching `Adopt` method runs when the server has
 * accepted it.
 */
#pragma once

#include "accounts/forms/VolumeForm.h"
#include "accounts/requests/Request.h"
#include "ui/effects/FadeEffect.h"

/// The adult's account panel: the e-mail, the password, parent or teacher, the volumes and the language.
class AccountUpdater : public VolumeForm
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FadeEffect* accountUpdaterPanel MEMBER accountUpdaterPanel REQUIRED)
    Q_PROPERTY(QQuickItem* update_emailInputfield MEMBER update_emailInputfield REQUIRED)
    Q_PROPERTY(QQuickItem* update_passwordInputfield MEMBER update_passwordInputfield REQUIRED)
    Q_PROPERTY(Request* updateEmailRequest MEMBER updateEmailRequest REQUIRED)
    Q_PROPERTY(Request* updatePasswordRequest MEMBER updatePasswordRequest REQUIRED)
    Q_PROPERTY(QQuickItem* teacherToggle MEMBER teacherToggle REQUIRED)

public:
    using VolumeForm::VolumeForm;

    Q_INVOKABLE void Open();
    Q_INVOKABLE void TryUpdatePassword();
    // Does nothing while another change or the renewal of the tokens is under way.
    Q_INVOKABLE void UpdatePassword(const QString& pNewPassword);
    Q_INVOKABLE void TryUpdateEmail();
    Q_INVOKABLE void UpdateEmail(const QString& pNewEmail);
    /// Stores the volumes.
    Q_INVOKABLE void ValidSoundVolume();
    Q_INVOKABLE void SetLanguage(int i);
    // Takes the type from the toggle, or resets the toggle when the adult's record has no id.
    Q_INVOKABLE void ValidTeacherType();

    FadeEffect* accountUpdaterPanel = nullptr;
    QQuickItem* update_emailInputfield = nullptr;
    QQuickItem* update_passwordInputfield = nullptr;
    Request* updateEmailRequest = nullptr;
    Request* updatePasswordRequest = nullptr;
    QQuickItem* teacherToggle = nullptr;

signals:
    // Emitted once the session holds the new address, without waiting for the new sign-in.
    void emailChanged();

private:
    /// One change at a time: each outdates the token that the other carries.
    bool IsBusy() const
    {
        return updateEmailRequest->IsBusy() || updatePasswordRequest->IsBusy() || m_renewal.IsRunning();
    }
    void AdoptPassword();
    void AdoptEmail();

    // What the last request carried, kept for its success listener.
    QString m_sentPassword;
    QString m_sentEmail;
    // The sign-in that follows an accepted change.
    RoutineHandle m_renewal;
};
