#include "Journey.h"

#include "accounts/Child.h"
#include "news/banners/MovingBanner.h"
#include "personalisation/avatar/CharacterController.h"
#include "platform/Clock.h"
#include "platform/Reachability.h"
#include "platform/SceneStage.h"
#include "platform/skeleton/SkeletonMaterial.h"
#include "shell/input/RestWatch.h"
#include "shell/menu/MainMenu.h"

#include <QTest>

namespace {

bool Wears(const QString& top)
{
    return SkeletonMaterial::Shared().Key().startsWith(top + '_');
}

} // namespace

// Without a network the child is told so, over the menu and over the quizzes, until it is back.
TEST_F(Journey, BothScenesSayWhileTheNetworkIsMissing)
{
    StartPlaying();
    auto& network = Reachability::Get();
    const auto missing = [&](const QString& shots) {
        network.SetReachable(false);
        See("network_missing");
        Shots(shots);
        network.SetReachable(true);
        WaitUntilGone("network_missing");
    };
    missing("menu-network-missing");
    GoToPlace("school");
    missing("quiz-network-missing");
}

TEST_F(Journey, PurchasesAndFurnitureBelongToOneChildAndSurviveARestart)
{
    const auto buy = [this](const QString& item) {
        Tap("item:" + item);
        Tap("shop_yes");
    };
    const auto showPets = [this] {
        Tap("place:house");
        Step(6);
        Tap("type:pets");
    };
    const auto switchTo = [this](const QString& name) {
        Tap("menu_players");
        ChooseChild(name);
    };

    cloud.Put("Users/noam", {{"type", "student"}, {"email", TestCloud::adultEmail}, {"firstName", "Noam"}});
    StartPlaying({{"money", 2500}});
    showPets();
    buy("rabbit");
    WaitUntilGone("BuyPopup");
    Tap("item:cat");
    Step(3);
    Shots("journey-house");
    Tap("shop_validate");
    WaitUntilGone("House");

    Tap("menu_avatar");
    buy("hero");
    WaitUntilGone("BuyPopup");
    See("0 pièces");
    buy("rainbow");
    // The refusal took the purchase dialog's place: closing it leads back to the shop.
    Tap("shop_ok");
    WaitUntilGone("NotEnoughMoneyPopup");
    EXPECT_FALSE(IsShown("shop_no"));
    Tap("shop_validate");
    WaitUntilGone("AvatarShop");
    Shots("journey-menu");

    switchTo("Noam");
    EXPECT_TRUE(Wears("star"));
    showPets();
    EXPECT_FALSE(IsShown("pets/cat"));
    Tap("item:rabbit");
    See("BuyPopup");

    Restart();
    ReachScene("Menu");
    ChooseChild("Léa");
    EXPECT_TRUE(Wears("hero"));
    showPets();
    See("pets/rabbit");
    See("pets/cat");
    See("0 pièces");
    EXPECT_EQ(Child::FromDocument(cloud.Read(childPath)).Money, 0);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Journey, ABirthdayIsGreetedAndItsPictureKept)
{
    Clock::Get().SetNow({{2027, 5, 10}, {9, 0}});
    StartPlaying({{"birthday", QDate(2021, 5, 10).startOfDay()}});
    See("Nos vœux pour toi, Léa");
    See("birthday_big_5");
    Step(2);
    Shots("birthday");

    Tap("birthday_photo");
    See("birthday_saved");
    const auto pictures = QDir(platform->folders().data + "/screenshot").entryInfoList({"*.png"});
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(QImage(pictures[0].filePath()).size(), window->size());

    Tap("birthday_thanks");
    WaitUntilGone("BirthdayPanel");
    Tap("menu_avatar");
    See("shop_validate");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Journey, TheMenuLeftAloneComesToRestAndATouchWakesItWhereItStood)
{
    // As a child first reaches it, with the tutorial's bubble and its bouncing hand over it.
    tutorials = true;
    StartPlaying();
    See("tutorialPointer");
    const auto* rest = Get<RestWatch>();
    const QQuickItem* sign = Get<QQuickItem>("sign:home");
    const QQuickItem* clouds = Get<QQuickItem>("clouds");
    const SkeletonAnimation* avatar =
        Get<QQuickItem>("landscape")->property("avatar").value<CharacterController*>()->Character();
    const auto avatarTime = [avatar] { return avatar->State().Current(0)->time; };
    std::vector<const MovingBanner*> banners;
    for (const char* name : {"noticeBanner", "promotionBanner"})
        banners.push_back(Get<QQuickItem>(name)->property("mover").value<MovingBanner*>());
    const auto bannersX = [&banners] {
        std::vector<double> xs;
        for (const auto* banner : banners)
            xs.push_back(banner->AnchoredX());
        return xs;
    };

    const auto onItsWay = [](const MovingBanner* banner) {
        return banner->AnchoredX() < banner->StartX() && banner->AnchoredX() > banner->EndX();
    };

    Step(2);
    EXPECT_NE(sign->rotation(), 0);
    Shot("menu-before-rest");
    Step(15);
    EXPECT_FALSE(rest->IsResting());
    ASSERT_TRUE(WaitFor([rest] { return rest->IsResting(); }));
    // A banner is on its way across the screen as the rest begins, as one is most of the time.
    const auto found = std::ranges::find_if(banners, onItsWay);
    ASSERT_NE(found, banners.end());
    const MovingBanner* held = *found;
    const auto heldIndex = size_t(found - banners.begin());
    // Within a second, all has come to a stop, the crossing banner where it stood.
    Step(1);
    Shots("menu-at-rest");
    EXPECT_EQ(sign->rotation(), 0);
    EXPECT_FALSE(avatar->State().IsMoving());
    EXPECT_TRUE(onItsWay(held)) << "the banner holds on screen";
    const double stood = avatarTime();
    const auto banned = bannersX();
    const double drift = clouds->property("drift").toDouble();
    // Whatever loops on, even at no strength, shows as frames drawn: the window draws what was asked for
    // after a moment of real time, which each step leaves it.
    const auto framesIn = [this](double seconds) {
        int frames = 0;
        const auto counting =
            QObject::connect(window, &QQuickWindow::frameSwapped, window, [&frames] { ++frames; });
        for (double left = seconds; left > 0; left -= 0.1) {
            Step(0.1);
            QTest::qWait(30);
        }
        QObject::disconnect(counting);
        return frames;
    };
    EXPECT_EQ(framesIn(10), 0);
    EXPECT_FALSE(Clock::Get().WantsFrames()) << "no animation runs on, not even one that shows nothing";
    EXPECT_EQ(sign->rotation(), 0);
    EXPECT_EQ(avatarTime(), stood);
    EXPECT_EQ(bannersX(), banned);
    EXPECT_EQ(clouds->property("drift").toDouble(), drift);

    Tap(QPoint(920, 300)); // Between the tree house and the tent, where nothing answers.
    EXPECT_FALSE(rest->IsResting());
    EXPECT_LT(std::abs(sign->rotation()), 0.1) << "it leaves the upright slowly";
    EXPECT_GT(avatarTime(), stood);
    EXPECT_LT(avatarTime(), stood + 0.1);
    const double heldAt = held->AnchoredX();
    EXPECT_NEAR(heldAt, banned[heldIndex], 1) << "the banner goes on from where it stood";
    EXPECT_NEAR(clouds->property("drift").toDouble(), drift, 1) << "the clouds go on from where they stood";
    EXPECT_GT(framesIn(2), 0) << "awake, it draws";
    EXPECT_GT(std::abs(sign->rotation()), 0.5);
    EXPECT_GT(clouds->property("drift").toDouble(), drift);
    EXPECT_LT(held->AnchoredX(), heldAt - 50);
    Shot("menu-woken");
}

TEST_F(Journey, AMenuGivenBackByAPlaceThatCouldNotOpenComesBackAwake)
{
    StartPlaying();
    // The quiz's scene is missing, and the journey there is slow: longer than the menu's rest.
    auto* stage = SceneStage::Current();
    const QStringList scenes = stage->scenes;
    stage->scenes.removeAll("Quiz");
    const auto* menu = Get<MainMenu>();
    const QQuickItem* sign = Get<QQuickItem>("sign:school");
    Clock::Get().SetTimeScale(0.25);
    TapPlace("school");
    ASSERT_TRUE(WaitFor([menu] { return menu->property("placeFailed").toBool(); }));
    Clock::Get().SetTimeScale(1);
    stage->scenes = scenes;

    EXPECT_FALSE(menu->IsResting());
    Step(2);
    EXPECT_GT(std::abs(sign->rotation()), 0.5) << "the signs sway again";
    Shots("menu-back-from-a-failed-place");
    Step(15);
    EXPECT_FALSE(menu->IsResting()) << "the rest counts from the menu's return";
}
