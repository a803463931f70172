#include "Journey.h"

#include "accounts/Child.h"
#include "accounts/Session.h"
#include "platform/skeleton/SkeletonMaterial.h"

namespace {

/// A new family's first day, in one piece: a new device with its tutorials and news, a parent who signs up
/// and creates a child, and a child who looks around, plays at home and at school, and spends what she won.
class FirstDayJourney : public Journey
{
protected:
    FirstDayJourney()
    {
        tutorials = true;
        newsSeen = false;
    }

    /// Follows the tutorial `name` through its `count` steps, each ended by its own button.
    void Follow(const QString& name, int count)
    {
        for (int step = 0; step < count; ++step) {
            See(QString("tuto_%1_%2").arg(name).arg(step));
            Tap("tuto_next");
        }
        WaitUntilGone("tutorial");
    }

    /// Waits until the quiz tutorial asks for its step `index`.
    void Asked(int index)
    {
        See(QString("tuto_quiz_mode_%1").arg(index));
        Step(0.5);
    }

    void Answer(const QStringList& answerIds)
    {
        ChooseAnswers(answerIds);
        Tap("quiz_submit");
        See("explanation");
        Tap("next");
    }

    void BackToTheMenu()
    {
        while (!IsShown("classes")) {
            Tap("back");
            Step(1);
        }
        Tap("back");
        ReachScene("Menu");
        // On her birthday, the greeting comes back with the menu.
        Tap("birthday_thanks");
        WaitUntilGone("BirthdayPanel");
    }

    /// Buys the item on show in the shop or the house.
    void Buy(const QString& item)
    {
        Tap("item:" + item);
        Tap("shop_yes");
        WaitUntilGone("BuyPopup");
    }

    static bool WearsHero() { return SkeletonMaterial::Shared().Key().startsWith("hero_"); }

    Child Stored() { return Child::FromDocument(cloud.Read("Users/" + childId)); }
    PlayerInfo StoredInfo()
    {
        return PlayerInfo::FromJson(cloud.Read("Users/" + childId)["playerInfo"].ToText()).value_or({});
    }

    QString childId;
};

} // namespace

TEST_F(FirstDayJourney, FromTheFirstLaunchThroughQuizzesAndPurchasesToARestart)
{
    Launch();
    ReachScene("Menu");
    Tap("next");
    WaitUntilGone("Language");

    // The parent signs up as the account tutorial asks.
    See("tuto_create_account_0");
    Tap("tuto_next");
    Type("email", "famille@example.org");
    Tap("password");
    See("tuto_create_account_2");
    Type("password", TestCloud::adultPassword);
    Tap("account_confirm_password");
    Type("account_confirm_password", TestCloud::adultPassword);
    See("tuto_create_account_4");
    Tap("account_age");
    Tap("account_consent");
    See("tuto_create_account_5");
    Tap("account_sign_up");
    WaitUntilGone("Account");

    // Then the first child, with its tutorial. The form starts at a child of six, which her mother chooses
    // by a step away and back: a birthday greets her.
    See("tuto_create_player_0");
    Tap("child_add");
    See("tuto_create_player_1");
    Type("first_name", "Maya");
    Tap("tuto_next");
    See("tuto_create_player_2");
    Tap("Année : plus");
    Tap("Année : moins");
    Tap("tuto_next");
    See("tuto_create_player_3");
    Tap("child_create");
    WaitUntilGone("addPlayerPanel");
    WaitUntilGone("tutorial");
    ChooseChild("Maya");
    childId = Session::player->Id_joueur;
    const int coins = Session::player->Money;
    Tap("birthday_thanks");

    // The menu's tutorial, then the news that waited for it.
    Follow("main_menu", 6);
    See("La flûte des Hiboux");
    Tap("news_next");
    See("Le livret de la mer");
    PressBack();
    WaitUntilGone("News");

    // A banner's details.
    auto* banner = See("promotionBanner");
    ASSERT_TRUE(WaitFor([&] {
        const QRectF seen = banner->mapRectToScene(banner->boundingRect());
        return seen.left() > window->width() * 0.2 && seen.right() < window->width() * 0.8;
    }));
    Tap(PointOf(banner));
    See("banner_open_link");
    Tap("close");
    WaitUntilGone("promotionDetails");

    // At home, the quiz tutorial joins the practice class and plays its first question.
    GoToPlace("home");
    FollowTheQuizTutorialToItsQuiz([this](int index) { Asked(index); });
    Tap("quiz_start");
    Asked(7);
    Tap("quiz_show_answers");
    Asked(9);
    FinishTheQuizTutorial([this](int index) { Asked(index); });
    Answer({"b"});
    Answer({"a"});
    See("end");
    Tap("next");
    WaitUntilGone("loadingBar");
    BackToTheMenu();

    // At school, the farm quiz: every answer right.
    GoToPlace("school");
    OpenTiles({"Classe Arc-en-ciel", "Les animaux", "À la ferme"});
    Tap("quiz_start");
    for (const QStringList& answers : {QStringList{"a"}, QStringList{"a"}, QStringList{"b", "a"}})
        Answer(answers);
    See("Ton score : 100 points");
    const int earned = Session::player->Money - coins;
    EXPECT_GT(earned, 0);
    Tap("next");
    WaitUntilGone("loadingBar");
    BackToTheMenu();

    // With her coins she dresses up, then furnishes the house, whose tutorial greets her the first time.
    constexpr int heroPrice = 2000;
    constexpr int rabbitPrice = 500;
    const int left = coins + earned - heroPrice - rabbitPrice;
    const auto seeCoins = [this](int money) { See(QString("%1 pièces").arg(money)); };
    Tap("menu_avatar");
    seeCoins(coins + earned);
    Buy("hero");
    seeCoins(coins + earned - heroPrice);
    EXPECT_TRUE(WearsHero());
    Shots("first-day-shop");
    Tap("shop_validate");
    WaitUntilGone("AvatarShop");
    Tap("place:house");
    Follow("house", 4);
    Tap("type:pets");
    Buy("rabbit");
    See("pets/rabbit");
    seeCoins(left);
    Shots("first-day-house");
    Tap("shop_validate");
    WaitUntilGone("House");

    WaitForBackgroundWork();

    const auto checkStores = [&] {
        const Child child = Stored();
        EXPECT_EQ(child.Money, left);
        EXPECT_EQ(Session::player->Money, child.Money);
        const PlayerInfo info = StoredInfo();
        EXPECT_THAT(info.tutos, testing::UnorderedElementsAre("main_menu", "quiz_mode", "house"));
        EXPECT_THAT(info.character.selectedElements, testing::Contains(SelectedElement{"top", "hero"}));
        const auto hall = std::ranges::find(info.rooms, RoomPersonalizationSave{"hall"});
        ASSERT_NE(hall, info.rooms.end());
        EXPECT_THAT(hall->selectedElements, testing::Contains(SelectedElement{"pets", "rabbit"}));
        const auto scores = cloud.List("StudentAnswers");
        EXPECT_TRUE(std::ranges::any_of(scores, [&](const DocumentSnapshot& score) {
            return score["studentId"].ToText() == childId && score["point"].ToInt() == 10;
        })) << "the school score";
    };
    checkStores();
    Shots("first-day-menu");

    Restart();
    ReachScene("Menu");
    ChooseChild("Maya");
    Tap("birthday_thanks");
    Step(4);
    EXPECT_FALSE(IsShown("tutorial"));
    EXPECT_FALSE(IsShown("News"));
    checkStores();
    EXPECT_TRUE(WearsHero());
    Tap("place:house");
    See("pets/rabbit");
    seeCoins(left);
    Step(3);
    EXPECT_FALSE(IsShown("tutorial"));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}
