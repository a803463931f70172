#include "Journey.h"

#include "accounts/Session.h"
#include "audio/Sounds.h"
#include "platform/Settings.h"

namespace {

// From the very first launch, each tutorial is followed doing only what its steps ask.
TEST_F(Journey, EveryTutorialRunsFromTheFirstLaunchOnceAndCanBePlayedAgain)
{
    tutorials = true;
    newsSeen = false;
    Launch();
    ReachScene("Menu");
    See("Language");
    // The forms that the guides explain are built later: none may start before its form shows.
    EXPECT_FALSE(IsShown("tutorial"));
    Tap("next");
    WaitUntilGone("Language");

    See("tuto_create_account_0");

    ExpectTutorialCardClear({"language"});
    EXPECT_TRUE(IsShown("tutorialPointer"));
    // The adult's guides are only written; the child's are spoken too.
    EXPECT_FALSE(TutorialSpeaks());
    Shots("tutorial-create-account");
    // Ended at once, and played again from the form's help button.
    Tap("tuto_end");
    WaitUntilGone("tutorial");
    Tap("tuto_help");
    See("tuto_create_account_0");
    ExpectTutorialCardClear();
    Tap("tuto_next");
    See("tuto_create_account_1");
    ExpectTutorialCardClear();
    Type("email", "dana@example.org");
    Tap("password");
    See("tuto_create_account_2");
    ExpectTutorialCardClear();
    Type("password", "abc");
    Tap("account_confirm_password");
    // Too short: the step stays and says why.
    See("tuto_hint_password");
    ExpectTutorialCardClear();
    Shots("tutorial-create-account-hint");
    Type("password", TestCloud::adultPassword);
    Tap("account_confirm_password");
    See("tuto_create_account_3");
    ExpectTutorialCardClear();
    Type("account_confirm_password", TestCloud::adultPassword);
    See("tuto_create_account_4");
    ExpectTutorialCardClear();
    Tap("account_age");
    Tap("account_consent");
    See("tuto_create_account_5");
    ExpectTutorialCardClear();
    Shots("tutorial-create-account-last");
    Tap("account_sign_up");
    WaitUntilGone("Account");

    See("tuto_create_player_0");

    ExpectTutorialCardClear();
    Shots("tutorial-create-player");
    Tap("child_add");
    See("tuto_create_player_1");
    ExpectTutorialCardClear();
    Tap("tuto_next");
    See("tuto_hint_first_name");
    Type("first_name", "Noa");
    Tap("tuto_next");
    See("tuto_create_player_2");
    ExpectTutorialCardClear({"child_girl", "child_boy", "first_name"});
    Shots("tutorial-create-player-birthday");
    // A form closed without a child leaves the guide to start again, at the tile that adds one.
    Tap("cancel");
    WaitUntilGone("addPlayerPanel");
    See("tuto_create_player_0");
    ExpectTutorialCardClear();
    EXPECT_EQ(Settings::Get().GetInt("FirstTime"), 0);
    Tap("child_add");
    See("tuto_create_player_1");
    ExpectTutorialCardClear();
    Type("first_name", "Noa");
    Tap("tuto_next");
    See("tuto_create_player_2");
    ExpectTutorialCardClear();
    // The date starts at a child of six; a step away and back chooses it.
    Tap("Année : plus");
    Tap("Année : moins");
    Tap("tuto_next");
    See("tuto_create_player_3");
    ExpectTutorialCardClear();
    Shots("tutorial-create-player-last");
    EXPECT_EQ(Settings::Get().GetInt("FirstTime"), 0);
    Tap("child_create");
    WaitUntilGone("addPlayerPanel");
    WaitUntilGone("tutorial");
    EXPECT_EQ(Settings::Get().GetInt("FirstTime"), 1);

    // Over the form of a second child, the help button plays the guide again, from the form's first field.
    Tap("child_add");
    See("addPlayerPanel");
    Step(2);
    EXPECT_FALSE(IsShown("tutorial"));
    Tap("tuto_help");
    See("tuto_create_player_1");
    ExpectTutorialCardClear();
    Shots("tutorial-create-player-replay");
    Tap("tuto_end");
    WaitUntilGone("tutorial");
    Tap("cancel");
    WaitUntilGone("addPlayerPanel");
    EXPECT_EQ(Settings::Get().GetInt("FirstTime"), 1);

    // Noa turns six today: the greeting comes first, and the menu's tutorial waits.
    ChooseChild("Noa");
    See("birthday_thanks");
    Step(3);
    EXPECT_FALSE(IsShown("tutorial"));
    Tap("birthday_thanks");
    for (int step = 0; step < 6; ++step) {
        See("tuto_main_menu_" + QString::number(step));
        // Any place is for the child to touch.
        ExpectTutorialCardClear(step == 0 ? QStringList{"building:school", "building:home",
                                                        "building:youthMovement", "building:synagogue",
                                                        "building:house"}
                                          : QStringList());
        EXPECT_FALSE(IsShown("News"));
        EXPECT_TRUE(TutorialSpeaks()) << step;
        if (step == 0 || step == 2)
            Shots("tutorial-main-menu-" + QString::number(step));
        Tap("tuto_next");
    }
    WaitUntilGone("tutorial");
    EXPECT_FALSE(TutorialSpeaks());
    EXPECT_TRUE(Session::player->infoPlayer.CheckTutoStep("main_menu"));
    // The news that waited for the tutorial come now.
    See("La flûte des Hiboux");
    PressBack();
    WaitUntilGone("News");
    EXPECT_EQ(Sounds::Get().MusicMixer()->Volume(), AudioMixer::fullVolume);

    Tap("place:house");
    for (int step = 0; step < 4; ++step) {
        See("tuto_house_" + QString::number(step));
        ExpectTutorialCardClear();
        EXPECT_TRUE(TutorialSpeaks()) << step;
        if (step == 1)
            Shots("tutorial-house-1");
        Tap("tuto_next");
    }
    WaitUntilGone("tutorial");

    // Played again, and ended at its first step.
    Tap("tuto_help");
    See("tuto_house_0");
    Tap("tuto_end");
    WaitUntilGone("tutorial");
    WaitForBackgroundWork();
    EXPECT_THAT(Session::player->infoPlayer.tutos, testing::ElementsAre("main_menu", "house"));

    // Recorded for the child: it does not start again.
    Restart();
    ReachScene("Menu");
    ChooseChild("Noa");
    Step(4);
    if (IsShown("birthday_thanks"))
        Tap("birthday_thanks");
    Step(4);
    EXPECT_FALSE(IsShown("tutorial"));

    // The adult has them all played again.
    Tap("menu_adults");
    Unlock();
    Tap("tutorialsClear");
    See("tuto_cleared");
    Shots("tutorial-clear");
    WaitForBackgroundWork();
    EXPECT_THAT(Session::player->infoPlayer.tutos, testing::IsEmpty());
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

// With the tutorials done, the birthday greeting is what the news wait for.
TEST_F(Journey, TheNewsWaitForTheBirthdayGreetingToo)
{
    newsSeen = false;
    StartPlaying({{"birthday", Clock::Get().Now().date().addYears(-6).startOfDay()}});
    See("birthday_thanks");
    Step(3);
    EXPECT_FALSE(IsShown("News"));
    Tap("birthday_thanks");
    WaitUntilGone("BirthdayPanel");
    See("La flûte des Hiboux");
    PressBack();
    WaitUntilGone("News");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

} // namespace
