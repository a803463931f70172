/*
 * Fills the account panel from the session and sends e-mail and password changes to the server. A
 * change is first kept aside, then sent, and reaches the session only in the success listener. The
 * listener then saves the new credentials and signs in again with them, and until that ends no
 * other change can start. The account type takes another path: it is set on the adult's record and
 * written from there.
 */
#include "accounts/adult/AccountUpdater.h"

#include "accounts/Session.h"
#include "accounts/Users.h"
#include "accounts/forms/Form.h"
#include "foundation/SaveSystem.h"
#include "foundation/TaskExtensions.h"
#include "localisation/LanguageManager.h"

namespace {

/// Saves the credentials for the next launch, and trades them for fresh tokens.
RoutineHandle KeepCredentials()
{
    // Copies the session's credentials, so the new login or password must be in `Session::auth`
    // before this is called.
    const Auth credentials = *Session::auth;
    TaskExtensions::FireAndForgetTask(SaveSystem::Save(credentials, Auth::saveName));
    return Platform::Get().routines().Start(
        TaskExtensions::Observe(FirebaseSetup::auth->Reauthenticate(credentials.login, credentials.pwd)));
}

} // namespace

void AccountUpdater::Open()
{
    accountUpdaterPanel->Show(true);
    Form::SetText(update_emailInputfield, Session::parent->email);
    // The password field opens empty; the current password is not shown.
    Form::SetText(update_passwordInputfield, {});
    ShowVolumes();
    Form::SetOn(teacherToggle, Session::parent->type == "teacher");
}

void AccountUpdater::TryUpdatePassword()
{
    UpdatePassword(Form::Text(update_passwordInputfield));
}

void AccountUpdater::UpdatePassword(const QString& pNewPassword)
{
    if (IsBusy())
        return;
    // The field can be edited while the request runs, so the listener adopts this copy and not the
    // field's text.
    m_sentPassword = pNewPassword;
    updatePasswordRequest->AddSuccessListener(this, &AccountUpdater::AdoptPassword);
    updatePasswordRequest->Prepare(Request::FormFields{{"password_user", pNewPassword}});
    updatePasswordRequest->Send();
}

void AccountUpdater::AdoptPassword()
{
    Session::auth->pwd = m_sentPassword;
    // Held so that `IsBusy()` stays true until the new sign-in has ended, even though the request
    // itself is done.
    m_renewal = KeepCredentials();
    Form::SetText(update_passwordInputfield, {});
}

void AccountUpdater::TryUpdateEmail()
{
    // Spaces around an address are dropped here, whereas a password is sent exactly as typed.
    UpdateEmail(Form::Text(update_emailInputfield).trimmed());
}

void AccountUpdater::UpdateEmail(const QString& pNewEmail)
{
    if (IsBusy())
        return;
    m_sentEmail = pNewEmail;
    updateEmailRequest->AddSuccessListener(this, &AccountUpdater::AdoptEmail);
    updateEmailRequest->Prepare(Request::FormFields{{"email_user", pNewEmail}});
    updateEmailRequest->Send();
}

void AccountUpdater::AdoptEmail()
{
    // The server has moved the children's documents. Their next write must not bring the old address back.
    for (const auto& child : std::as_const(Session::parent->childs)) {
        // Needs the old address in `Session::parent`, so the loop comes before the assignment
        // below. Children with another address keep theirs.
        if (child->Email == Session::parent->email)
            child->Email = m_sentEmail;
    }
    Session::parent->email = Session::auth->login = m_sentEmail;
    m_renewal = KeepCredentials();
    emit emailChanged();
}

void AccountUpdater::ValidSoundVolume()
{
    qCInfo(logAccounts) << "-------------------- ValidSoundVolume ----------------------------";
    Audio()->saveAll();
}

void AccountUpdater::SetLanguage(int i)
{
    LanguageManager::Get().SetLanguage(i);
}

void AccountUpdater::ValidTeacherType()
{
    // Without the adult's document id the write would go to the collection itself.
    if (Session::parent->id_parent.isEmpty()) {
        qCWarning(logAccounts) << "The adult's record is not loaded: the account type stays"
                               << Session::parent->type;
        // Puts the toggle back to the stored type, as nothing was changed.
        Form::SetOn(teacherToggle, Session::parent->type == "teacher");
        return;
    }
    // Set before the routine starts, which is called on this same record.
    Session::parent->type = Form::IsOn(teacherToggle) ? "teacher" : "parent";
    qCInfo(logAccounts).noquote() << Session::parent->type;
    Platform::Get().routines().Start(Session::parent->UpdateParentType());
}
