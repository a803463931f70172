/*
 * Drives the avatar shop and the room shops through their QML scene, with the cloud replaced by a
 * test double. A test first picks a child with `Choose`, which fills `Session::player` and reloads
 * both pickers. It then acts through taps or direct picker calls. The outcome is read from three
 * places: the flags on the tiles, the key of the shared skeleton material, and the child's
 * document as `Stored` reads it back.
 */
#include "accounts/Session.h"
#include "foundation/ImageUtility.h"
#include "personalisation/avatar/CharacterPersonalization.h"
#include "personalisation/house/RoomPersonalization.h"
#include "platform/skeleton/SkeletonMaterial.h"
#include "support/TestCloud.h"
#include "support/UiTest.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

class Pickers : public UiTest
{
protected:
    Pickers()
    {
        cloud.SignIn();
        Load(TEST_FOLDER "/Pickers.qml");
        // The pickers belong to the loaded scene, so they can be looked up only after `Load`.
        avatar = Get<CharacterPersonalization>();
        hall = Get<RoomPersonalization>("hall");
    }

    void Choose(const QString& id, int money, const PlayerInfo& info = {})
    {
        // The document gets no money or game state; those go straight into `Session::player`
        // below.
        cloud.Put("Users/" + id, {{"type", "student"}, {"email", TestCloud::adultEmail}});
        Session::player =
            Child{.Email = TestCloud::adultEmail, .Id_joueur = id, .Money = money, .infoPlayer = info};
        // The same two picker objects serve one child after another, so each must reload for the
        // new player.
        for (AItemPicker* picker : std::initializer_list<AItemPicker*>{avatar, hall}) {
            picker->LoadLocked();
            picker->LoadData();
            picker->DisplayType();
        }
    }

    void EnterHouse()
    {
        Get<QQuickItem>("House")->setVisible(true);
        hall->Open();
    }

    /// The selected child as the database has it.
    Child Stored()
    {
        // A save may still be under way after a tap. Reading before the background work ends could
        // show the old document.
        Step();
        WaitForBackgroundWork();
        return Child::FromDocument(cloud.Read("Users/" + Session::player->Id_joueur));
    }

    static QStringList Keys(TileModel* model, bool ShopTile::* flag)
    {
        // `flag` picks which bool of the tile filters the list. Category tiles have no key and are
        // listed by type, so one helper serves both kinds. The model's order is kept, and
        // `ElementsAre` depends on it.
        QStringList keys;
        for (const ShopTile& tile : model->Tiles()) {
            if (tile.*flag)
                keys << (tile.key.isEmpty() ? tile.type : tile.key);
        }
        return keys;
    }
    QStringList Locked() const { return Keys(avatar->ChoiceTiles(), &ShopTile::locked); }
    static QString Worn() { return SkeletonMaterial::Shared().Key(); }

    TestCloud cloud;
    CharacterPersonalization* avatar;
    RoomPersonalization* hall;
};

TEST_F(Pickers, ExactCoinsBuyOnceAndThePurchaseOutlivesQuitting)
{
    Choose("lea", 1200);
    Tap("item:rainbow");
    const QPoint yes = PointOf(See("shop_yes"));
    // Both taps use the point noted while the dialog stood, so the second lands there even if the
    // button is going away. The rainbow costs 400: one purchase leaves 800 of 1200, a double one
    // would leave 400.
    Tap(yes);
    Tap(yes);
    WaitUntilGone("shop_yes");
    EXPECT_EQ(Stored().Money, 800);

    Tap("item:festive");
    Tap("shop_yes");
    WaitUntilGone("shop_yes");
    EXPECT_TRUE(Worn().startsWith("festive_"));
    // Leaving without validating takes off the festive top but keeps it bought: only the hero is
    // still locked.
    Tap("back");
    EXPECT_TRUE(Worn().startsWith("star_"));
    EXPECT_THAT(Locked(), ElementsAre("hero"));

    const Child stored = Stored();
    EXPECT_EQ(stored.Money, 0);
    // Feeding the stored state back in plays the part of a new start, so the purchases can come
    // only from what was saved.
    Choose("lea", 0, stored.infoPlayer);
    EXPECT_THAT(Locked(), ElementsAre("hero"));
}

TEST_F(Pickers, ARefusalAndANoChangeNothing)
{
    // One coin short of the rainbow's 400. The hoodie is chosen first so that the end of the test
    // can tell whether the selection moved.
    Choose("lea", 399);
    Tap("item:hoodie");
    Tap("item:rainbow");
    Tap("shop_yes");
    // The refusal takes the purchase dialog's place, and closing it leads back to the shop.
    const QPoint ok = PointOf(See("shop_ok"));
    WaitUntilGone("shop_no");
    Shots("shop-not-enough");
    Tap(ok);
    // The second tap falls on the place the button had, and must not open a purchase in the shop
    // beneath.
    Tap(ok);
    WaitUntilGone("shop_ok");
    EXPECT_FALSE(IsShown("shop_yes"));

    Tap("item:rainbow");
    See("shop_no");
    Shots("shop-purchase");
    PressBack();
    WaitUntilGone("shop_no");

    EXPECT_EQ(Session::player->Money, 399);
    EXPECT_THAT(Keys(avatar->ChoiceTiles(), &ShopTile::selected), ElementsAre("hoodie"));
    EXPECT_THAT(Locked(), ElementsAre("rainbow", "festive", "hero"));
}

TEST_F(Pickers, NothingIsSoldToAChildWhoseGameStateCouldNotBeStored)
{
    Choose("lea", 1200);
    // The money would be enough, so only this flag can cause the refusal.
    Session::player->infoPlayerRead = false;
    Tap("item:rainbow");
    See("shop_not_kept");
    EXPECT_FALSE(IsShown("shop_yes"));
    Shots("shop-not-kept");
    Tap("shop_ok");
    WaitUntilGone("shop_ok");

    EXPECT_EQ(Session::player->Money, 1200);
    EXPECT_THAT(Locked(), ElementsAre("rainbow", "festive", "hero"));
}

TEST_F(Pickers, TheLookHasOneItemOfEveryCategoryAndItsHeadBecomesTheProfilePicture)
{
    // The saved look mixes a usable item with two that do not survive: in the key expected below,
    // "bob" is kept, "retired" has given way to trainers, and "wings" has no place.
    Choose("lea", 0, {.character = {0, {{"girlHair", "bob"}, {"shoes", "retired"}, {"wings", "blue"}}}});
    EXPECT_THAT(Keys(avatar->TypeTiles(), &ShopTile::selected), ElementsAre("top"));
    EXPECT_EQ(avatar->TypeTiles()->Tiles().last().type, "top");
    Shots("shop");
    // The loop runs over a copy, so a tap that changes the model's tiles cannot disturb it.
    for (const auto& tile : QList(avatar->TypeTiles()->Tiles())) {
        Tap("type:" + tile.type);
        Step(0.3);
        Shot("shop-" + tile.type);
    }

    Tap("type:girlHat");
    Tap("shop_boy");
    EXPECT_FALSE(IsShown("type:girlHat"));
    Tap("item:kippah");
    Tap("type:top");
    Tap("item:star");
    EXPECT_EQ(Worn(), "star_pleats_jeans_trainers_none_kippah_none_bob_tousled_brown_peach");

    Tap("shop_validate");
    const PlayerInfo saved = Stored().infoPlayer;
    EXPECT_EQ(saved.character.sexe, 1);
    EXPECT_EQ(saved.character.selectedElements.size(), avatar->Types().size());
    EXPECT_THAT(saved.character.selectedElements, Contains(SelectedElement{"boyHat", "kippah"}));
    // The pixel lies on the kippah in the picture. Blue well above red shows that the picture was
    // drawn from the look just validated.
    const QColor kippah = ImageUtility::BytesStringToTexture2D(saved.profile_picture)->pixelColor(128, 46);
    EXPECT_GT(kippah.blue(), kippah.red() + 100);

    // With this flag off, validating still saves the new top but leaves the profile picture as it
    // was.
    Session::player->Default_PI = false;
    Tap("item:sailor");
    Tap("shop_validate");
    EXPECT_EQ(Stored().infoPlayer.profile_picture, saved.profile_picture);
    EXPECT_EQ(Stored().infoPlayer.character.selectedElements[0].key, "sailor");
}

TEST_F(Pickers, NeitherASiblingNorANewChildSharesAChildsPurchasesOrLook)
{
    Choose("lea", 9000);
    avatar->ClickedChoice("hero");
    // `Buy` takes no argument: it acts on the choice clicked just before.
    avatar->Buy();
    hall->ClickedChoice("stars");
    hall->Buy();

    const QString worn = Worn();
    // Each draw is random, so it takes many of them to make an unwanted hero likely to show up.
    for (int i = 0; i < 40; ++i)
        EXPECT_NE(avatar->GenerateRandom(1).selectedElements[0].key, "hero");
    avatar->RebuildCharacter();
    EXPECT_EQ(Worn(), worn);

    Choose("noam", 0);
    EXPECT_TRUE(Worn().startsWith("star_"));
    EXPECT_THAT(Locked(), Contains("hero"));
    EXPECT_THAT(Keys(hall->ChoiceTiles(), &ShopTile::locked), Contains("stars"));
    EXPECT_THAT(Keys(hall->ChoiceTiles(), &ShopTile::selected), ElementsAre("stripes"));
}

TEST_F(Pickers, ARoomShowsWhatIsSavedAndUnlockedAndKeepsItsChangesWhenLeft)
{
    // The hall is saved with two pets and no sofa. It opens with the sofa and the cat but without
    // the dog, which this child has not unlocked.
    Choose("lea", 0, {.rooms = {{"hall", {{"pets", "cat"}, {"pets", "dog"}}}, {"attic"}}});
    EnterHouse();
    EXPECT_THAT(Keys(hall->Objects(), &ShopTile::selected), ElementsAre("sofa", "cat"));

    Tap("type:pets");
    Tap("item:turtle");
    See("pets/turtle");
    // Going to another room is what saves the hall; nothing is validated here.
    Tap("room_kitchen");
    EXPECT_FALSE(IsShown("pets/turtle"));

    const auto rooms = Stored().infoPlayer.rooms;
    ASSERT_EQ(rooms.size(), 3);
    // The hall was saved first and now stands second, with the kitchen behind it: a saved room
    // moves to the end of the list.
    EXPECT_EQ(rooms[1].roomName, "hall");
    EXPECT_THAT(rooms[1].selectedElements,
                ElementsAre(SelectedElement{"wall", "stripes"}, SelectedElement{"sofa", "sofa"},
                            SelectedElement{"pets", "turtle"}, SelectedElement{"pets", "cat"}));
    EXPECT_EQ(rooms[2].roomName, "kitchen");
}

TEST_F(Pickers, EveryItemOfEveryRoomCanBeBoughtAndStandsInIt)
{
    Choose("lea", 50000);
    EnterHouse();
    for (const QString name : {"hall", "bedroom", "kitchen"}) {
        Tap("room_" + name);
        auto* room = Get<RoomPersonalization>(name);
        for (const auto& type : Personalization::LoadCatalogue(name)) {
            room->ClickedType(type.name);
            for (const auto& choice : type.Choices | std::views::reverse) {
                // The catalogue's preselected choices need no purchase.
                if (choice.selected)
                    continue;
                room->ClickedChoice(choice.key);
                room->Buy();
                Step(0.1);
                // A choice with an empty rectangle has no place of its own to look for. The others
                // appear under names such as "pets/turtle".
                EXPECT_TRUE(choice.rect.isEmpty() || IsShown(type.name + '/' + choice.key))
                    << qPrintable(choice.key);
            }
        }
        Step(3);
        Shots("room-" + name);
    }
}

} // namespace
