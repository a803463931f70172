#include "Journey.h"

#include "accounts/Child.h"
#include "platform/Reachability.h"
#include "platform/skeleton/SkeletonMaterial.h"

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
