/*
 * Takes the adult from credentials to a chosen child. Sign-in, sign-up and deletion run as
 * coroutines through `StartRequest`, one at a time, and a successful sign-in ends in `Enter`,
 * which fills `Session` and goes on to the child list. `playerCreator` then loads the children,
 * and its `success` signal leads to `DisplayPlayers`; confirming a child sets `Session::player`
 * and enters the menu. The menu may not be built by then, so the wanted entry waits in
 * `m_waitingEntry` until `menuChanged` brings the panel.
 */
#include "accounts/AccountController.h"

#include "accounts/AccountMessages.h"
#include "accounts/Users.h"
#include "cloud/JsonCall.h"
#include "foundation/Extension.h"
#include "foundation/SaveSystem.h"
#include "foundation/ServiceLocator.h"
#include "foundation/TaskExtensions.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/mail/Mailer.h"

namespace {

const QString firstTimeKey = "FirstTime";

// The field must exist: there is no null check here, and the form fields are null until the
// account panel is built.
QString TextOf(const QQuickItem* field)
{
    return field->property("text").toString();
}

// A toggle that is not built yet counts as off, so `GDPRCheck` can run at the start, before the
// account panel exists.
bool IsOn(const QQuickItem* toggle)
{
    return toggle && toggle->property("checked").toBool();
}

void LogFailure(const char* call, const Error& error)
{
    if (error.IsCancelled())
        qCCritical(logAccounts, "%s was canceled.", call);
    else
        qCCritical(logAccounts, "%s encountered an error: %s", call, qUtf8Printable(error.message));
}

void LogUser(const char* event, const FirebaseUser& user)
{
    qCInfo(logAccounts, "%s: %s (%s)", event, qUtf8Printable(user.displayName), qUtf8Printable(user.userId));
}

/// The service has looked at the credentials and said no, as opposed to being away or busy.
bool RefusesCredentials(const Error& error)
{
    // `Login` deletes the saved credentials when this is true, so a garbled reply, a passing
    // failure or too many attempts must give false: the same credentials may still work later.
    return error.kind != Error::Kind::DataProcessing && !JsonCall::IsTransient(error) &&
           FirebaseAuth::RefusalOf(error) != FirebaseAuth::Refusal::TooManyAttempts;
}

/// The sign-in ignores the case of an address, but the family's documents are found by its exact spelling:
/// the one in the adult's own document.
Task<QString> StoredSpelling(QString address, QString userId)
{
    const auto adult = co_await Users::Collection().Document(userId).Get();
    if (!adult)
        co_return adult.error();
    // The stored address wins only if it differs from the typed one in nothing but case. A
    // document with another address, or none, leaves the typed one in use.
    const QString stored = (*adult)["email"].ToText();
    co_return stored.compare(address, Qt::CaseInsensitive) == 0 ? stored : address;
}

// Holding the pointer by value keeps this `Parent` alive across the awaits, even if
// `Session::parent` is replaced meanwhile.
Routine LookUp(std::shared_ptr<Parent> adult)
{
    for (const char* type : {"parent", "teacher"}) {
        const auto found =
            co_await Users::Collection().WhereEqualTo("email", adult->email).WhereEqualTo("type", type).Get();
        if (!found) {
            qCCritical(logAccounts) << "Error getting" << type << "info:" << found.error();
            co_return;
        }
        if (found->isEmpty())
            continue;

        // A deleted account leaves its document behind, under the same address as the new account's.
        const auto* user = FirebaseSetup::auth->CurrentUser();
        // A document whose id is the signed-in user's settles the search. Otherwise the first one
        // found is only a fallback: with a stranger's "parent" document and the user's own
        // "teacher" one, the second pass overwrites the first.
        const bool isOwn = user && std::ranges::count(*found, user->userId, &DocumentSnapshot::id) > 0;
        if (isOwn || adult->id_parent.isEmpty()) {
            adult->id_parent = isOwn ? user->userId : found->first().id;
            adult->type = type;
        }
        if (isOwn)
            break;
    }
    if (!adult->id_parent.isEmpty()) {
        qCInfo(logAccounts).noquote()
            << "Successfully get" << adult->type + "s info :" << adult->type << adult->id_parent;
    }
}

} // namespace

void AccountController::Start()
{
    qCInfo(logAccounts).noquote() << QLocale::languageToString(QLocale::system().language());
    // Both services are needed before anything below runs, since the panel switches and the entry
    // into the menu go through them.
    m_gate = ServiceLocator::GetService<ParentalGate>();
    m_panels = ServiceLocator::GetService<PanelDictionnary>();
    connect(playerCreator, &PlayerCreator::success, this, &AccountController::DisplayPlayers);
    connect(this, &AccountController::menuChanged, this, &AccountController::EnterWhenBuilt);
    GDPRCheck();

    if (!Session::parent) {
        m_panels->SwitchAll(Title);
        TryAutoLogin();
        return;
    }
    // After the start of what the child's side is made of, even when it was built with the scene.
    m_waitingEntry = Entry::Returning;
    // If the menu is still missing this does nothing, and the `menuChanged` connection made above
    // calls it again later.
    EnterWhenBuilt();
}

void AccountController::EnterMenu(Entry entry)
{
    if (!Menu) {
        qCInfo(logAccounts) << "The menu is still being built";
        m_waitingEntry = entry;
        return;
    }
    // Cleared before the signals below, so that calls still queued by `EnterWhenBuilt` find
    // nothing left to enter.
    m_waitingEntry = Entry::None;
    m_panels->SwitchAll(Menu);
    emit playerSelected();
    if (entry == Entry::Chosen) {
        emit accountConnected();
        m_gate->SelectPlayer();
        m_gate->StartTimer();
    }

    ReloadPickers();
    if (entry != Entry::Chosen)
        return;
    // The cast gives null for a null pointer too, so a scene without the avatar's picker skips
    // this block. It comes after `ReloadPickers`, so the avatar is rebuilt from the new child's
    // data.
    if (auto* avatar = dynamic_cast<IAvatarPicker*>(characterCustomization)) {
        avatar->RebuildCharacter();
        if (Session::player->Default_PI && Session::player->infoPlayer.profile_picture.isEmpty())
            characterCustomization->SaveData();
    }
}

void AccountController::EnterWhenBuilt()
{
    // The menu's panel and its pickers may arrive one after another: enter once they all have, and the
    // components that came with them have started.
    if (Menu && m_waitingEntry != Entry::None) {
        // Several `menuChanged` signals can queue several calls. The first one to run enters the
        // menu and resets `m_waitingEntry`, and the others then do nothing. The second test also
        // covers a logout or a return to the child list between the queueing and the call.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (Menu && m_waitingEntry != Entry::None)
                    EnterMenu(m_waitingEntry);
            },
            Qt::QueuedConnection);
    }
}

// A request that comes while another is running is dropped, not queued.
void AccountController::StartRequest(Routine request)
{
    if (!m_busy)
        StartCoroutine(WhileBusy(std::move(request)));
}

Routine AccountController::WhileBusy(Routine request)
{
    // These are cleared without a signal of their own; the `statusChanged` that goes with `m_busy`
    // just below covers them. `m_mailNotice` is left out, as it belongs to a mail that may outlast
    // the request.
    for (auto* message : {&m_loginError, &m_signinError, &m_deletionError})
        message->clear();
    Assign(m_busy, true, &AccountController::statusChanged);
    co_await std::move(request);
    Assign(m_busy, false, &AccountController::statusChanged);
}

void AccountController::TryLogin()
{
    if (!Account || !m_panels->IsOpen(m_panels->IndexOf(Account)))
        return; // A second tap, on a form that is fading away.
    // Only the address is trimmed: spaces at the ends of a password may be part of it.
    const Auth typed{TextOf(login_emailInputfield).trimmed(), TextOf(login_passwordInputfield)};
    if (typed.login.isEmpty() || typed.pwd.isEmpty())
        Tell(m_loginError, "account_fill_in");
    else
        StartRequest(Login(typed, Mode::TypedIn));
}

Routine AccountController::AutoLogin()
{
    // The result has two layers: it is an error if the read failed, and otherwise holds
    // credentials or nothing. So `!saved` means unreadable and `!*saved` means that none are
    // stored.
    const auto saved = co_await SaveSystem::Load<Auth>(Auth::saveName);
    if (!saved) {
        qCCritical(logAccounts) << "Could not read the saved credentials:" << saved.error();
        OpenAccountPanel();
    } else if (!*saved && Settings::Get().GetInt(firstTimeKey) == 0) {
        m_panels->SwitchAll(Language);
    } else if (!*saved) {
        OpenAccountPanel();
    } else {
        // From now on a start without saved credentials, as after a logout, opens the account
        // panel instead of the language choice.
        Settings::Get().SetInt(firstTimeKey, 1);
        co_await Login(**saved, Mode::Automatic);
    }
}

Routine AccountController::Login(Auth credentials, Mode mode)
{
    const auto user =
        co_await FirebaseSetup::auth->SignInWithEmailAndPassword(credentials.login, credentials.pwd);
    if (user) {
        LogUser("User signed in successfully", *user);
        // Failing to read the document does not undo the sign-in; the address then stays as it was
        // typed.
        if (const auto spelling = co_await StoredSpelling(credentials.login, user->userId))
            credentials.login = *spelling;
        else
            qCWarning(logAccounts) << "Could not read the adult's document:" << spelling.error();
        Enter(credentials);
        co_return;
    }

    LogFailure("SignInWithEmailAndPasswordAsync", user.error());
    // A cancelled sign-in leaves the saved credentials, the message and the open panel as they
    // are.
    if (user.error().IsCancelled())
        co_return;
    if (RefusesCredentials(user.error()))
        SaveSystem::Delete(Auth::saveName);
    // This builds the panel if need be, so the field exists and the adult has only the password to
    // type again.
    if (HasAccountPanel())
        login_emailInputfield->setProperty("text", credentials.login);
    Tell(m_loginError, AccountMessages::KeyFor(user.error()));
    if (mode == Mode::Automatic)
        OpenAccountPanel();
}

void AccountController::Enter(const Auth& credentials)
{
    // The session's adult comes first: `Email`, read on `statusChanged`, and `GetParent` both use
    // it.
    Session::parent = Parent{.email = credentials.login};
    emit statusChanged(); // The address, for which the scene builds the child's side.
    GetParent();
    // Kept for `DeleteAccount`, which must authenticate again with the same login and password.
    Session::auth = credentials;
    TaskExtensions::FireAndForgetTask(SaveSystem::Save(credentials, Auth::saveName));

    // Whoever opens these forms next must find nothing to peek at, and nothing agreed to; forms not built yet
    // hold nothing.
    for (auto* field : {login_passwordInputfield, signin_emailInputfield, signin_passwordInputfield,
                        signin_confirmPasswordInputfield})
        if (field)
            field->setProperty("text", "");
    for (auto* toggle : {gdpr, age, teacher})
        if (toggle)
            toggle->setProperty("checked", false);
    SelectOtherPlayer();
}

// Nothing waits for this lookup: `Enter` goes on to the child list while `id_parent` and `type`
// may still be empty.
void AccountController::GetParent()
{
    Platform::Get().routines().Start(LookUp(Session::parent.Get()));
}

void AccountController::GDPRCheck()
{
    Assign(m_consented, IsOn(gdpr), &AccountController::statusChanged);
}

void AccountController::TrySignin()
{
    // Consent is what `GDPRCheck` last stored, not the present state of the toggle, so the scene
    // has to call that method when the toggle changes.
    if (!m_consented)
        return;
    // The first check that fails sets the message and ends the attempt, so nothing is sent until
    // all of them pass.
    if (TextOf(signin_passwordInputfield) != TextOf(signin_confirmPasswordInputfield))
        Tell(m_signinError, "account_passwords_differ");
    else if (!IsOn(age))
        Tell(m_signinError, "account_age_error");
    else if (const QString address = TextOf(signin_emailInputfield).trimmed();
             !Extension::ValidEmail(address))
        Tell(m_signinError, "account_invalid_email"); // An address that the reset would then refuse.
    else
        StartRequest(SignUp({address, TextOf(signin_passwordInputfield)}));
}

Routine AccountController::SignUp(Auth credentials)
{
    // Read before the first await, because the toggle may change while the request runs and
    // `Enter` unticks it.
    const QString type = IsOn(teacher) ? "teacher" : "parent";
    const auto user =
        co_await FirebaseSetup::auth->CreateUserWithEmailAndPassword(credentials.login, credentials.pwd);
    if (!user) {
        LogFailure("CreateUserWithEmailAndPasswordAsync", user.error());
        Tell(m_signinError, AccountMessages::KeyFor(user.error()));
        co_return;
    }
    LogUser("Firebase user created successfully", *user);

    const Fields fields{{"email", credentials.login}, {"createdAt", Clock::Get().Now()}, {"type", type}};
    // Written before the login, which looks up the address spelling in this document and then the
    // adult's id and type. A failed write is reported but does not stop the login.
    Users::Report(co_await Users::Collection().Document(user->userId).Set(fields), "Added document",
                  user->userId);
    // Awaited directly: `m_busy` is already set for this sign-up, so `StartRequest` would drop the
    // login.
    co_await Login(credentials, Mode::TypedIn);
    // Started on its own, so the buttons do not stay blocked until the mail has gone.
    StartCoroutine(SendConfirmation(credentials.login));
}

Routine AccountController::SendConfirmation(QString address)
{
    const auto sent = co_await Mailer::Send({.to = address,
                                             .subject = "Confirmation d'inscription !",
                                             .body = "Merci pour votre inscription à l'application Pavira."});
    if (!sent) {
        qCCritical(logAccounts) << "Could not send the confirmation e-mail:" << sent.error();
        co_return;
    }
    qCInfo(logAccounts) << "success";
    // Success has two forms, a mail that has left and one that waits in the outbox, and the adult
    // is told which.
    Tell(m_mailNotice, sent->IsInOutbox() ? "account_mail_in_outbox" : "account_mail_sent");
}

void AccountController::Logout()
{
    m_gate->StopTimer();
    // Without this, a menu that finishes building after the logout would open over the title.
    m_waitingEntry = Entry::None;
    SaveSystem::Delete(Auth::saveName);
    Tell(m_mailNotice, {});
    m_panels->SwitchAll(Title);
}

// Stops at the first step that fails, so the children are cleared and the title is shown only once
// the account is gone.
Routine AccountController::DeleteAccount()
{
    const auto fail = [this](const char* call, const Error& error) {
        LogFailure(call, error);
        Tell(m_deletionError, AccountMessages::KeyFor(error));
    };
    if (!FirebaseSetup::auth->CurrentUser()) {
        qCInfo(logAccounts) << "User is null";
        co_return;
    }

    m_gate->SaveTimer(); // While there is still an account to write with.
    const auto user = co_await FirebaseSetup::auth->Reauthenticate(Session::auth->login, Session::auth->pwd);
    if (!user)
        co_return fail("ReauthenticateAsync", user.error());
    qCInfo(logAccounts).noquote() << "User reauthenticated successfully. :" << user->email;

    if (const auto deleted = co_await FirebaseSetup::auth->DeleteCurrentUser(); !deleted)
        co_return fail("DeleteAsync", deleted.error());
    qCInfo(logAccounts) << "User deleted successfully.";
    Session::parent->childs.clear(); // Nothing more can be written for them.
    Logout();
    emit accountDeleted();
}

void AccountController::DisplayPlayers()
{
    ClearPlayerList();
    // A copy, so that row numbers keep matching `m_players` when `Session::parent->childs`
    // changes, as `Child::DeleteChild` makes it do.
    m_listed = Session::parent->childs;
    for (const auto& child : std::as_const(m_listed))
        m_players << QVariantMap{{"firstname", child->Firstname},
                                 {"picture", child->infoPlayer.profile_picture}};
    emit playersChanged();
    m_gate->StopTimer();
}

void AccountController::SelectPlayer(int index)
{
    Assign(m_currentSelectedPlayer, index, &AccountController::selectionChanged);
}

void AccountController::ConfirmSelectedPlayer()
{
    // `value` gives a null pointer for an index outside the list, including the -1 that means no
    // selection.
    const auto child = m_listed.value(m_currentSelectedPlayer);
    if (!child)
        return;
    // The child is already held by `child`, so the index can be reset.
    SelectPlayer(-1);
    Tell(m_mailNotice, {});

    Session::player = child;
    EnterMenu(Entry::Chosen);
}

void AccountController::SelectOtherPlayer()
{
    m_waitingEntry = Entry::None;
    m_gate->StopTimer();
    ClearPlayerList();
    // The scene builds the panel while the signal is being emitted, hence the second look at
    // `selectPlayer` right after.
    if (!selectPlayer)
        emit childListNeeded();
    if (selectPlayer)
        m_panels->SwitchAll(selectPlayer);
    else
        qCCritical(logAccounts) << "The child list could not be built";
    // Comes after the old list is cleared; the new children arrive later, through `success` and
    // `DisplayPlayers`.
    playerCreator->GetPlayers();
}

bool AccountController::HasAccountPanel()
{
    if (!Account)
        emit accountPanelNeeded();
    if (!Account)
        qCCritical(logAccounts) << "The account panel could not be built";
    return Account;
}

void AccountController::OpenAccountPanel()
{
    if (HasAccountPanel())
        m_panels->SwitchAll(Account);
}

void AccountController::ClearPlayerList()
{
    // The selection goes first, so that it never points into an emptied list.
    SelectPlayer(-1);
    m_listed.clear();
    m_players.clear();
    emit playersChanged();
}

void AccountController::ReloadPickers()
{
    // The tiles are refreshed last because they show both the purchases and the choice loaded
    // before.
    for (auto* picker : std::as_const(m_personalizations)) {
        picker->LoadLocked();
        picker->LoadData();
        picker->DisplayType();
    }
}
