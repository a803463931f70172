/*
 * Plays the menu through its real scene, with taps, drags and stepped time, against a test cloud
 * and a fixed date. The fixture brings up the "Child" scene; the tests then call Choose to pick a
 * child before touching the menu. Many of the steps are measured against the delays in the menu's
 * code, such as five seconds for the date and six for a walk, so changing those constants means
 * changing the steps.
 */
#include "shell/menu/MainMenu.h"

#include "accounts/Session.h"
#include "accounts/dates/BirthdayChecker.h"
#include "foundation/Extension.h"
#include "localisation/Constants.h"
#include "localisation/LanguageManager.h"
#include "platform/Deployment.h"
#include "platform/SceneStage.h"
#include "platform/Settings.h"
#include "support/TestCloud.h"
#include "support/TestServer.h"
#include "support/UiTest.h"

namespace {

class MainMenus : public UiTest
{
protected:
    MainMenus()
    {
        Clock::Get().SetNow({{2026, 12, 6}, {10, 0}});
        cloud.SignIn();
        cloud.Put("Users/lea", {{"type", "student"}, {"email", TestCloud::adultEmail}});
        Load(TEST_FOLDER "/scenes/Stage.qml", {{"scenes", QStringList{"Child", "Quiz"}}});
        // EXPECT, not ASSERT: a fatal assertion returns from its function and cannot be used in a
        // constructor.
        EXPECT_TRUE(Reach("Child"));
        menu = Get<MainMenu>();
    }

    void Choose(const QDateTime& birth = QDate(2020, 1, 1).startOfDay())
    {
        // The session is filled first, because the menu takes the player's name from it.
        Session::player = Child{.Firstname = "Léa",
                                .Email = TestCloud::adultEmail,
                                .Birthday = Extension::ToFirebaseTimestamp(birth),
                                .Id_joueur = "lea"};
        QMetaObject::invokeMethod(Get<QQuickItem>("childScene"), "choose");
        Step(1);
    }

    static bool Reach(const QString& scene)
    {
        return WaitFor([&] { return SceneStage::Current()->ActiveScene() == scene; });
    }
    float CameraX() const { return menu->menuCameraController->Position().x(); }
    QString Track() const { return menu->menuMusic->backgroundMusic->Resource(); }

    TestCloud cloud;
    MainMenu* menu;
};

TEST_F(MainMenus, TheDateComesAfterFiveSecondsInFrenchAndByBothCalendars)
{
    TestServer calendar;
    calendar.Get("/converter/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"hd": 26, "hm": "Kislev", "hy": 5787})", "application/json");
    });
    Deployment::Get().calendarOrigin = calendar.Url();
    Choose();
    // With the second stepped in Choose this makes about four, just short of the date's delay of
    // five.
    Step(3);
    EXPECT_EQ(menu->property("allDateText"), "");
    See("06 décembre 2026 / 26 Kislev 5787");
    EXPECT_EQ(QLocale().name(), "fr_FR");
    Step(1);
    Shots("menu");
}

TEST_F(MainMenus, WithoutTheConversionOnlyTheCivilDateShows)
{
    // No converter is meant to answer here, so the Hebrew part stays empty and the text has no
    // slash.
    Deployment::Get().calendarOrigin = "http://127.0.0.1:1";
    Choose();
    See("06 décembre 2026");
}

TEST_F(MainMenus, TheLandscapeDrawsItsPicturesTheFirstTimeItShows)
{
    const auto drawn = [this] {
        QStringList pictures;
        std::function<void(const QQuickItem*)> walk = [&](const QQuickItem* item) {
            if (item->inherits("QQuickImage") && item->property("status").toInt() == 1) // Image.Ready
                pictures << item->property("source").toUrl().fileName();
            // A strip is drawn as it shows, once it has a source.
            if (item->inherits("VectorBackdrop") && !item->property("source").toUrl().isEmpty())
                pictures << item->property("source").toUrl().fileName();
            for (const QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(Get<QQuickItem>("landscape"));
        return pictures;
    };
    ASSERT_FALSE(IsShown("landscape"));
    EXPECT_THAT(drawn(), testing::IsEmpty());

    Choose();
    See("landscape");
    const auto all = {"sun.svg",  "clouds.svg", "hills.svg",     "ground.svg",
                      "tree.svg", "school.svg", "treehouse.svg", "foreground.svg"};
    // A superset, so that further pictures in the landscape do not break the test.
    EXPECT_THAT(drawn(), testing::IsSupersetOf(all));
    menu->QuitMainMenu();
    Get<QQuickItem>("landscape")->setVisible(false);
    EXPECT_THAT(drawn(), testing::IsSupersetOf(all)) << "they stay for the next time";
}

TEST_F(MainMenus, ADragCrossesTheLandscapeAndATapWalksToAPlaceAndLoadsItsQuizzes)
{
    Choose();
    Drag(PointOf(See("place:house")), {1270, 400}, 40);
    Drag({200, 300}, {1000, 300}, 40);
    // Dragging right moves the camera left. The second drag alone covers 800 units, so a value
    // below -800 shows that the first one, begun on top of a place, moved the camera as well.
    EXPECT_LT(CameraX(), -800);
    Step(2);
    Shot("landscape-left");
    Drag({1200, 300}, {100, 300}, 40);
    Drag({1200, 300}, {100, 300}, 40);
    Shot("landscape-right");
    Drag({500, 300}, {800, 300});
    // None of the drags may have counted as a tap that chooses a quiz.
    ASSERT_FALSE(Settings::Get().HasKey("quiz_location"));

    Tap("place:synagogue");
    EXPECT_EQ(Settings::Get().GetString("quiz_location"), "synagogue");
    Step(1.5);
    Shot("landscape-walk");
    // Input is locked during the walk, so a tap on another place must leave the avatar's state as
    // it is.
    Tap(PointOf(Find("place:youthMovement")));
    EXPECT_EQ(menu->characterController->CurrentKey(), "walkToSynagogue");
    Step(2.2);
    Shot("landscape-arrival");
    EXPECT_GT(CameraX(), 800);
    // About 1.5 + 2.2 = 3.7 s of the six have gone by; the 2.4 s below bring it to 6.1 and the
    // overlay appears.
    EXPECT_FALSE(IsShown("overlay"));
    Step(2.4);
    EXPECT_TRUE(IsShown("overlay"));
    ASSERT_TRUE(Reach("Quiz"));
    EXPECT_EQ(Settings::Get().GetString("quiz_location"), "synagogue");
}

TEST_F(MainMenus, ASignComesUprightInItsOwnTimeWhenItsPlaceStopsAndAtOnceWhenTheMenuRests)
{
    Choose();
    Step(2);
    const QQuickItem* sign = Find("sign:home");
    ASSERT_TRUE(sign);
    // An ordinary stop lets the swing fade: the sign still leans after one second and is upright
    // after four.
    menu->PlayMenuQuizButtonAnimation(false);
    Step(1);
    EXPECT_NE(sign->rotation(), 0) << "it dies away over a swing or two";
    Step(3);
    EXPECT_EQ(sign->rotation(), 0);

    menu->PlayMenuQuizButtonAnimation(true);
    Step(4);
    EXPECT_NE(sign->rotation(), 0);
    // Resting has to bring the sign upright within 0.6 s, far sooner than the ordinary stop above.
    menu->SetResting(true);
    Step(0.6);
    EXPECT_EQ(sign->rotation(), 0) << "a resting screen is still a moment after";
    menu->SetResting(false);
}

TEST_F(MainMenus, FavouritesLoadTheHomeQuizzesAtOnce)
{
    Choose();
    Tap("menu_favourites");
    // Seen straight after the tap, since favourites skip the six seconds of the walk.
    EXPECT_TRUE(IsShown("overlay"));
    EXPECT_EQ(Settings::Get().GetString("quiz_location"), "home");
}

// The quiz scene missing, a place cannot open: the child gets the menu back, told so, and can go on.
TEST_F(MainMenus, APlaceThatCannotOpenGivesTheMenuBackAndSaysSo)
{
    // Makes the selector's preparation fail, which sends the menu through PlaceFailed.
    SceneStage::Current()->scenes.removeAll("Quiz");
    Choose();
    Tap(PointOf(See("place:home"), {0.7, 0.7}));
    WaitUntilGone("Menu");
    See("menu_place_failed");
    Shots("landscape-place-failed");
    EXPECT_EQ(SceneStage::Current()->ActiveScene(), "Child");
    EXPECT_TRUE(log.Errors().join("\n").contains("Quiz could not be loaded"));
    const float x = CameraX();
    Drag({400, 400}, {600, 400});
    EXPECT_NE(CameraX(), x) << "the lock is lifted";

    // A new attempt clears the old notice at once; when it fails too, the notice has to come back.
    Tap("menu_favourites");
    EXPECT_FALSE(IsShown("menu_place_failed"));
    WaitUntilGone("overlay");
    See("menu_place_failed");
}

TEST_F(MainMenus, TheHouseOpensAfterTheWalkAndGivesTheMenuBack)
{
    Choose();
    Tap("place:house");
    EXPECT_EQ(Track(), "Music/Maison");
    // The music has changed already, but the house waits for the full six seconds: hidden at 5.8,
    // shown by 6.8.
    Step(5.8);
    Shot("landscape-house");
    EXPECT_FALSE(IsShown("House"));
    Step(1);
    EXPECT_FALSE(IsShown("landscape"));

    Tap("back");
    EXPECT_EQ(Track(), "Music/MenuPrincipal");
    EXPECT_EQ(menu->characterController->CurrentKey(), "entrance");
    WaitUntilGone("House");
    See("godApproves");
    Tap("menu_avatar");
    See("shop_validate");
}

TEST_F(MainMenus, ADoubleTapOpensTheShopAndLeavesItOpen)
{
    Choose();
    const QPoint shirt = PointOf(See("menu_favourites")) - QPoint(100, 0);
    Tap(shirt);
    Step(0.15);
    // The second tap lands 0.15 s after the first, on the same spot, and must not close the shop
    // that is opening.
    Tap(shirt);
    Step(1);
    EXPECT_TRUE(IsShown("AvatarShop"));
}

TEST_F(MainMenus, AnnouncementsLockTheMenuUntilTheyAreClosed)
{
    Choose();
    Tap("menu_announcements");
    // The point is kept, so that the second tap below hits the same spot even while the panel is
    // closing.
    const QPoint back = PointOf(See("back"));
    Shots("announcements");
    Drag({100, 400}, {300, 400});
    EXPECT_EQ(CameraX(), 0);

    Tap(back);
    Tap(back);
    WaitUntilGone("Announcements");
    Step(0.2);
    Drag({100, 400}, {300, 400});
    // 200 pixels to the right move the camera 200 units to the left; the same drag did nothing
    // under the lock.
    EXPECT_EQ(CameraX(), -200);
    Tap("menu_quit");
    EXPECT_TRUE(platform->IsQuitRequested());
}

TEST_F(MainMenus, ABirthdayGetsTheWishesOfItsAgeUnderChangingStars)
{
    const QDateTime today = Clock::Get().Now();
    // The clock is set to 1 January to match the day and month of the birth date below, so only
    // the rule for a missing birthday can keep the panel hidden.
    Clock::Get().SetNow(QDateTime({2027, 1, 1}, {10, 0}));
    Choose(QDate(1, 1, 1).startOfDay());
    EXPECT_FALSE(IsShown("BirthdayPanel")) << "a child without a birthday";
    Clock::Get().SetNow(today);

    Choose({{2020, 12, 6}, {18, 0}});
    EXPECT_FALSE(IsShown("BirthdayPanel")) << "born after sunset: it is tomorrow";

    // Ages on both sides of the step from "small" to "big", with the number of wishes expected.
    // Births are set on 5 December at 18:00, after sunset, so they are celebrated on the 6th, the
    // test's today.
    const std::tuple<int, QString, int> ages[] = {
        {0, "small", 3}, {4, "small", 3}, {5, "big", 5}, {13, "grown", 5}};
    for (const auto& [age, section, amount] : ages) {
        Choose({{2026 - age, 12, 5}, {18, 0}});
        const auto wishes = Get<BirthdayChecker>()->property("wishes").toList();
        ASSERT_EQ(wishes.size(), amount);
        for (int i = 0; i < amount; ++i) {
            const QString key = QString("birthday_%1_%2").arg(section).arg(i + 1);
            EXPECT_EQ(wishes[i].toMap()["key"], key);
            // A text equal to its key would mean that the wish has no translation.
            EXPECT_NE(See(key)->property("text"), key);
            // Neighbouring wishes must differ in their star. For i = 0, value(-1) yields an empty
            // variant, so the first is compared with nothing.
            EXPECT_NE(wishes[i].toMap()["star"], wishes.value(i - 1).toMap()["star"]);
        }
    }
}

} // namespace

TEST_F(MainMenus, ASignStaysWholeAndClearOfTheAvatarWhileItsBuildingIsPartlyInView)
{
    Choose();
    Resize(squareScreen);
    // On a 4:3 screen the home and the tent stand across the edges at rest, and the tent's sign, moved in to
    // stay whole, would come over the avatar in French.
    const QQuickItem* avatar = See("avatar");
    // The words on the signs change with the language, and their widths with them, so the bounds
    // are checked in each of the three.
    for (const int language : {Constants::LANGFR, Constants::LANGEN, Constants::LANGIT}) {
        LanguageManager::Get().SetLanguage(language);
        // Lets the new texts be laid out before they are measured.
        Render();
        const QRectF child = avatar->mapRectToScene(avatar->boundingRect());
        for (const char* name : {"sign:home", "sign:house", "sign:youthMovement"}) {
            const QQuickItem* sign = Find(name);
            ASSERT_TRUE(sign) << name;
            // The upright box around the sign in window coordinates, so a tilt from swaying counts
            // towards its width.
            const QRectF shown = sign->mapRectToScene(sign->boundingRect());
            EXPECT_GE(shown.left(), 0) << name << " in " << language;
            EXPECT_LE(shown.right(), window->width()) << name << " in " << language;
            EXPECT_FALSE(shown.intersects(child)) << name << " in " << language;
        }
    }
}
