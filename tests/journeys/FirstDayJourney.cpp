#include "Journey.h"

#include "accounts/Child.h"
#include "accounts/Session.h"

namespace {

/// A new family's first day, in one piece: a new device with its tutorials and news, a parent who signs up
/// and creates a child, and a child who looks around and plays at home and at school.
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
    }

    Child Stored() { return Child::FromDocument(cloud.Read("Users/" + childId)); }
    PlayerInfo StoredInfo()
    {
        return PlayerInfo::FromJson(cloud.Read("Users/" + childId)["playerInfo"].ToText()).value_or({});
    }

    QString childId;
};

} // namespace

TEST_F(FirstDayJourney, FromTheFirstLaunchToTheSchoolQuizAndBackAfterARestart)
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

    // Then the first child, with its tutorial. The form's first date is today: a birthday greets her.
    See("tuto_create_player_0");
    Tap("child_add");
    See("tuto_create_player_1");
    Type("first_name", "Maya");
    Tap("tuto_next");
    See("tuto_create_player_2");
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

    WaitForBackgroundWork();

    const auto checkStores = [&] {
        const Child child = Stored();
        EXPECT_EQ(child.Money, coins + earned);
        EXPECT_EQ(Session::player->Money, child.Money);
        const PlayerInfo info = StoredInfo();
        EXPECT_THAT(info.tutos, testing::UnorderedElementsAre("main_menu", "quiz_mode"));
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
    Step(4);
    EXPECT_FALSE(IsShown("tutorial"));
    EXPECT_FALSE(IsShown("News"));
    checkStores();
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}
