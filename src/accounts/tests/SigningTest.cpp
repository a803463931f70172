/*
 * Takes the account screens through signing up, signing in, resetting a password, deleting an
 * account, and creating, listing and choosing children. The tests act as a user would, by typing
 * and tapping, while the test cloud is slowed, taken down or told to fail chosen requests. They
 * then compare the messages on screen with the session, the saved credentials and the stored
 * documents, because a failure must leave all of these in agreement.
 */
#include "ScreensTest.h"

#include "accounts/adult/PasswordForget.h"
#include "accounts/children/PlayerCreator.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "support/Addresses.h"

#include <QSignalSpy>

namespace {

struct SigningTest : ScreensTest {
    void OpenSignUp()
    {
        Settings::Get().SetInt("FirstTime", 1);
        Open();
        Tap("account_tab_sign_up");
    }

    void Fill(const QString& email, const QString& password, const QString& again)
    {
        Type("email", email);
        Type("password", password);
        Type("account_confirm_password", again);
    }

    // Loading can fail, or succeed without finding anything; value_or folds both into the answer
    // false.
    bool IsRemembered() { return Await(SaveSystem::Load<Auth>(Auth::saveName)).value_or({}).has_value(); }
};

TEST_F(SigningTest, EachRefusedSignUpGetsItsMessage)
{
    cloud.AddAdult();
    OpenSignUp();
    // Without consent the button can't be pressed at all, whereas the other conditions are
    // reported only after a tap.
    EXPECT_FALSE(See("account_sign_up")->isEnabled());
    Tap("account_consent");
    const auto expect = [&](const QString& message) {
        Tap("account_sign_up");
        See(message);
    };

    Fill("new@example.org", "secret", "Secret");
    expect("account_passwords_differ");
    // Two things are wrong here, the missing age and the short password, and the age is reported
    // first. The weak password gets its message once the age is ticked.
    Fill("new@example.org", "abc", "abc");
    expect("account_age_error");
    Tap("account_age");
    expect("account_weak_password");
    Shots("accounts-sign-up-refused");
    Fill("not an address", "secret", "secret");
    expect("account_invalid_email");
    Type("email", TestCloud::adultEmail);
    expect("account_email_taken");
    Type("email", "ab@example"); // The service would take it, but no reset could be asked for it.
    expect("account_invalid_email");
    Type("email", "new@example.org");
    cloud.SetDown(true);
    expect("no_connection");
    // The one document is that of the adult added at the start, so no refused try has left
    // anything behind.
    EXPECT_EQ(cloud.List("Users").size(), 1);
}

TEST_F(SigningTest, AnyAddressThatSignUpTakesCanAskForAReset)
{
    auto* dialog = LoadQml("import Pavira.Accounts; PasswordResetDialog {}");
    auto* reset = Get<PasswordForget>();
    Addresses::ForEach([&](const QString& address, bool accepted) {
        if (address.trimmed() != address)
            return; // The form drops the spaces around an address, as sign-up does.
        QMetaObject::invokeMethod(dialog, "open", Q_ARG(QString, address));
        Tap("reset_send");
        // The address is judged at the tap itself, so the error can be read at once. The wait that
        // follows lets a request finish before the same dialog is opened for the next address.
        EXPECT_EQ(reset->property("error") == "account_invalid_email", !accepted) << address.toStdString();
        EXPECT_TRUE(WaitFor([&] { return !reset->property("busy").toBool(); }));
    });
}

TEST_F(SigningTest, ADoubleTapMakesOneTeacherWhoIsFoundDespiteALeftOverDocument)
{
    // This document has the address of the new account but another id and type. An adult looked up
    // by address alone could be taken for this parent.
    cloud.Put("Users/deleted-account", {{"email", "new@example.org"}, {"type", "parent"}});
    OpenSignUp();
    Fill("new@example.org", "secret", "secret");
    for (const char* toggle : {"account_teacher", "account_age", "account_consent"})
        Tap(toggle);
    // The delay keeps the first sign-up under way while the second tap arrives. The button's place
    // is worked out once beforehand, so that both taps land on the same point.
    cloud.SetLatency(100);
    const QPoint button = PointOf(See("account_sign_up"));
    Tap(button);
    Tap(button);
    See("child_none");
    ASSERT_TRUE(WaitFor([&] { return log.Has("Successfully get teachers info"); }));

    EXPECT_EQ(cloud.Requests().filter("accounts:signUp").size(), 1);
    // The adult must be known by the id of the account just made, not by that of the leftover
    // document.
    EXPECT_EQ(Session::parent->id_parent, FirebaseSetup::auth->CurrentUser()->userId);
    const auto adult = Stored(Session::parent->id_parent);
    EXPECT_EQ(adult.fields.keys(), QStringList({"createdAt", "email", "type"}));
    EXPECT_EQ(adult["createdAt"].ToDateTime().date(), now.date());
    EXPECT_EQ(adult["type"].ToText(), "teacher");
    EXPECT_FALSE(IsShown("child_play"));
}

TEST_F(SigningTest, SavedCredentialsAreDroppedOnlyWhenTheServiceRefusesThem)
{
    Remember();
    cloud.SetDown(true);
    Open();
    See("no_connection");
    // A service that can't be reached says nothing about the password, so the credentials stay for
    // the next start.
    EXPECT_TRUE(IsRemembered());
    EXPECT_EQ(Settings::Get().GetInt("FirstTime"), 1);

    Restart();
    cloud.Reset();
    // The saved password no longer matches the account, which makes this a real refusal; only now
    // are the credentials removed.
    Remember("changed elsewhere");
    Open();
    See("account_wrong_credentials");
    EXPECT_FALSE(IsRemembered());
}

TEST_F(SigningTest, TheFamilyIsFoundWhateverTheCaseOfTheTypedAddress)
{
    cloud.AddAdult();
    PutChild("Ada");
    Settings::Get().SetInt("FirstTime", 1);
    Open();
    Type("email", QString(TestCloud::adultEmail).toUpper());
    Type("password", TestCloud::adultPassword);
    Tap("account_sign_in");
    See("Ada");
    // The session must hold the address as the account has it, not as typed, because children are
    // found by the e-mail in their documents.
    EXPECT_EQ(Session::parent->email, TestCloud::adultEmail);
    EXPECT_TRUE(WaitFor([] { return !Session::parent->id_parent.isEmpty(); }));
}

TEST_F(SigningTest, AnUnreadableCredentialsFileLeadsToTheAccountScreen)
{
    Remember();
    const QDir data(platform->folders().data);
    // The file is overwritten only after a proper save, so it exists under its real name and just
    // its content can't be read.
    ASSERT_TRUE(Files::Write(data.filePath(data.entryList({"auth*"}).value(0)), "rubbish"));
    Open();
    See("account_sign_in");
}

TEST_F(SigningTest, AFailedDeletionLeavesTheAdultSignedIn)
{
    OpenChildList();
    Tap("adult_area");
    Type("password", TestCloud::adultPassword);
    Tap("lock_open");
    Tap("account_delete");
    // Deleting takes two requests, signing in again and then the deletion itself. The first round
    // fails the former and the second round the latter, and after both the adult must still be
    // remembered.
    for (const int request : {1, 2}) {
        cloud.FailRequest(request);
        Tap("account_delete_confirm");
        See("account_failed");
        EXPECT_TRUE(IsRemembered());
    }
    EXPECT_TRUE(log.Has("ReauthenticateAsync encountered an error"));
    EXPECT_TRUE(log.Has("DeleteAsync encountered an error"));
}

TEST_F(SigningTest, ANewChildIsStoredAsOtherProgramsExpectEvenAfterAFailedTry)
{
    OpenChildList();
    Tap("child_add");
    Tap("child_create");
    See("child_needs_first_name");
    Type("first_name", "Élie");
    Type("family_name", "Cohen");
    Tap("child_boy");
    Tap("Année : moins");
    Tap("child_after_sunset");
    // The first request has its answer dropped and the next one is refused, so the try ends in a
    // failure. The form stays filled in for another tap, and the child must still be in the list
    // only once after that.
    cloud.FailRequest(1, local::Faults::dropAnswer);
    cloud.FailRequest(2, 403);
    Tap("child_create");
    See("account_failed");
    EXPECT_FALSE(log.Has("Added document"));
    WaitForBackgroundWork();
    Tap("child_create");
    WaitUntilGone("addPlayerPanel");
    See("Élie");

    ASSERT_EQ(Session::parent->childs.size(), 1);
    Fields stored = Stored(Session::parent->childs[0]->Id_joueur).fields;
    // These two times depend on the moment of saving, so only their day is checked. Taking them
    // out lets the remaining fields be compared exactly.
    for (const char* key : {"createdAt", "lastLoginDate"})
        EXPECT_EQ(stored.take(key).ToDateTime().date(), now.date());
    // The birthday is one year before the picker's start in 2019, at 18 o'clock for a birth after
    // sunset. The value 1 for sexe comes from the tap on "child_boy".
    EXPECT_EQ(stored, (Fields{{"name", "Cohen"},
                              {"firstName", "Élie"},
                              {"birthday", QDateTime({2018, 6, 15}, {18, 0})},
                              {"default_PI", true},
                              {"playerInfo", PlayerInfo{.character = {.sexe = 1}}.ToJson()},
                              {"email", TestCloud::adultEmail},
                              {"type", "student"},
                              {"money", 5000},
                              {"timerMaxValue", 0},
                              {"remainingTime", 0}}));

    // The picker starts at a child of six, which is stored only once chosen.
    Tap("child_add");
    Type("first_name", "Noa");
    EXPECT_EQ(Get<PlayerCreator>()->property("birthdayDatePicker").value<DatePicker*>()->GetDate().date(),
              QDate(2019, 6, 15));
    Tap("child_create");
    WaitUntilGone("addPlayerPanel");
    See("Noa");
    ASSERT_EQ(Session::parent->childs.size(), 2);
    // The child is looked up by name, so the test doesn't depend on the order of the list.
    for (const auto& child : std::as_const(Session::parent->childs)) {
        if (child->Firstname == "Noa")
            EXPECT_FALSE(Stored(child->Id_joueur).fields.contains("birthday"));
    }
}

TEST_F(SigningTest, TheListSurvivesBrokenProfilesAndAFailedLoad)
{
    // One child has a game state that can't be read, the other a readable one with a bad picture.
    // Neither may keep the rest of the list from loading, and both can still be chosen.
    PutChild("Ada", {{"playerInfo", "{broken"}});
    PutChild("Ben", {{"playerInfo", R"({"profile_picture":"not a picture"})"}});
    for (const char* name : {"Chloé", "David", "Marie-Antoinette Élisabeth", "נועה", "Zoé"})
        PutChild(name);
    cloud.Put("Users/Other", {{"type", "student"}, {"email", "other@example.org"}, {"firstName", "Other"}});
    OpenChildList();
    EXPECT_FALSE(IsShown("Other"));
    EXPECT_TRUE(log.Has("Unreadable profile picture"));
    Tap("Ben");
    Shots("accounts-many-children");
    Choose("Ada");
    EXPECT_EQ(Session::player->Id_joueur, "Ada");

    cloud.SetDown(true);
    Get<AccountController>()->SelectOtherPlayer();
    See("no_connection");
    // Ada, Ben and the five names of the loop make seven; the child of another address isn't
    // counted. The failed load must leave this list as it was.
    EXPECT_EQ(Session::parent->childs.size(), 7);
    cloud.Reset();
    Tap("retry");
    Choose("Ben");
    EXPECT_EQ(Session::player->Id_joueur, "Ben");
}

// The menu's side of the scene may still be in the making when a child is chosen: the list stays until the
// menu's panel arrives, and the menu then opens once.
TEST_F(SigningTest, AChildChosenBeforeTheMenuIsBuiltEntersItWhenItArrives)
{
    PutChild("Ada");
    OpenChildList();
    auto* controller = Get<AccountController>();
    QQuickItem* screens = controller->Item();
    // Kept so that the real panel can be put back later; until then the empty pointer plays the
    // part of a menu that isn't built yet.
    const QVariant menu = screens->property("menu");
    screens->setProperty("menu", QVariant::fromValue<FadeEffect*>(nullptr));
    QSignalSpy selected(controller, &AccountController::playerSelected);

    Choose("Ada");
    Step();
    // The choice itself takes effect at once. Only the change of screen and the playerSelected
    // signal wait for the menu.
    EXPECT_EQ(Session::player->Id_joueur, "Ada");
    EXPECT_TRUE(IsShown("child_add"));
    EXPECT_FALSE(IsShown("settings"));
    EXPECT_EQ(selected.count(), 0);

    screens->setProperty("menu", menu);
    See("settings");
    EXPECT_FALSE(IsShown("child_add"));
    EXPECT_EQ(selected.count(), 1);
}

} // namespace

TEST_F(SigningTest, AChildListStoppedOnItsWayLoadsWhenShownAgain)
{
    PutChild("Noa");
    OpenChildList();
    See("Noa");
    auto* creator = Get<PlayerCreator>();
    QQuickItem* screens = creator->Item();
    cloud.SetLatency(2000);
    creator->GetPlayers();
    // Makes sure the load is still running when the screen is hidden; otherwise the test would
    // stop nothing and prove nothing.
    ASSERT_TRUE(creator->property("loading").toBool());

    screens->setVisible(false);
    Step();
    screens->setVisible(true);
    cloud.SetLatency(0);
    // A stopped load that stayed marked as loading would fail here, even with the screen visible
    // again.
    ASSERT_TRUE(WaitFor([&] { return !creator->property("loading").toBool(); }));
    See("Noa");
}
