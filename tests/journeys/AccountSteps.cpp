/*
 * Holds the account steps that the journeys share, built from taps, typed text and waits on named
 * items. StartPlaying is the usual way in: it puts a child and saved credentials in place,
 * launches, and chooses that child from the list. The steps that end on a known screen wait for
 * it, so the next step can start there.
 */
#include "Journey.h"

#include "accounts/Session.h"
#include "foundation/SaveSystem.h"

void Journey::SignUp(const QString& email, bool asTeacher)
{
    Tap("account_tab_sign_up");
    Type("email", email);
    Type("password", TestCloud::adultPassword);
    Type("account_confirm_password", TestCloud::adultPassword);
    if (asTeacher)
        Tap("account_teacher");
    Tap("account_age");
    Tap("account_consent");
    Tap("account_sign_up");
    WaitUntilGone("Account");
    See("child_add");
}

// Returns without waiting for an outcome, so it serves refused credentials as well; the caller
// checks what appears.
void Journey::SignIn(const QString& email, const QString& password)
{
    Tap("account_tab_sign_in");
    Type("email", email);
    Type("password", password);
    Tap("account_sign_in");
}

void Journey::AddChild(const QString& firstName)
{
    Tap("child_add");
    Type("first_name", firstName);
    Tap("child_create");
    WaitUntilGone("addPlayerPanel");
    See(firstName);
}

void Journey::ChooseChild(const QString& firstName)
{
    See("child_add");
    Tap(firstName);
    Tap("child_play");
    WaitUntilGone("selectPlayer");
    See("Menu");
}

// As with SignIn, the password may be a wrong one, so the caller waits for the lock to go or for
// the refusal.
void Journey::Unlock(const QString& password)
{
    Type("password", password);
    Tap("lock_open");
}

void Journey::StartPlaying(const Fields& child, const QString& adultType)
{
    const QString firstName = PrepareToPlay(child, adultType);
    Launch();
    ReachScene("Menu");
    ChooseChild(firstName);
}

// Must run before Launch, which is to find the child in the cloud and the adult's credentials on
// the device.
QString Journey::PrepareToPlay(const Fields& child, const QString& adultType)
{
    // Half a year from today, so that no birthday greeting is in the way.
    const QDateTime birthday = Clock::Get().Now().date().addYears(-7).addMonths(-6).startOfDay();
    Fields fields{{"type", "student"},    {"email", TestCloud::adultEmail},
                  {"firstName", "Léa"},   {"name", "Martin"},
                  {"birthday", birthday}, {"money", 5000},
                  {"default_PI", true},   {"playerInfo", PlayerInfo().ToJson()}};
    // The caller's fields replace defaults of the same name, so the first name returned below is
    // read after the merge.
    fields.insert(child);
    cloud.AddAdult(TestCloud::adultEmail, adultType);
    cloud.Put(childPath, fields);
    if (!Await(SaveSystem::Save(Auth{TestCloud::adultEmail, TestCloud::adultPassword}, Auth::saveName)))
        throw std::runtime_error("The credentials could not be saved");
    return fields["firstName"].ToText();
}
