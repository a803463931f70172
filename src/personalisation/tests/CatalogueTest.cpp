/*
 * Tests the catalogue's selection rules, the random draw, the merging of lock records and the
 * packaged data. The first three use a small hand-made category of "a", "b" and "c"; the last
 * reads the real catalogues and their texts.
 */
#include "personalisation/shop/Records.h"
#include "platform/Resources.h"
#include "support/PlatformTest.h"

using namespace Personalization;

namespace {

using Catalogues = PlatformTest;

// Item "a" starts selected in both variants, so withDefault changes only whether it returns when
// others are switched off.
Type Hats(bool multipleChoice, bool withDefault)
{
    Type hats;
    hats.name = "hats";
    hats.multipleChoice = multipleChoice;
    hats.Choices = {{.key = "a", .selected = true, .isDefault = withDefault}, {.key = "b"}, {.key = "c"}};
    return hats;
}

// Each letter is one tap that inverts the item's flag, as ClickedChoice does. For "bcb" in a
// multiple group with a default, "b" replaces "a", "c" joins it, and the second "b" leaves "c" and
// brings back "a", hence "ac". Without a default, "bb" in an exclusive group ends with nothing on.
TEST_F(Catalogues, TapsFollowTheGroupAndTheDefaultItem)
{
    const std::tuple<bool, bool, QString, QString> cases[] = {
        // Multiple choice, "a" is the default, the taps, what is on afterwards.
        {false, true, "bc", "c"}, {false, true, "bb", "a"},   {false, true, "ba", "a"},
        {false, true, "a", "a"},  {false, false, "bb", ""},   {true, false, "bc", "abc"},
        {true, true, "bc", "bc"}, {true, false, "bcab", "c"}, {true, true, "bcb", "ac"},
    };
    for (const auto& [multipleChoice, withDefault, taps, expected] : cases) {
        Type hats = Hats(multipleChoice, withDefault);
        for (const QString key : taps)
            hats.Switch(key, !hats.Find(key)->selected);
        QString on;
        for (const auto& choice : hats.getSelectedChoices())
            on += choice.key;
        EXPECT_EQ(on, expected) << multipleChoice << withDefault << qPrintable(taps);
    }
}

TEST_F(Catalogues, TheRandomDrawAvoidsLockedItemsAndEndsWhenAllAre)
{
    Type hats = Hats(false, true);
    hats.Find("a")->Locked = hats.Find("b")->Locked = true;
    // Repeated because a single draw could hit the one unlocked item by chance.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(hats.GetRandomeChoice(), "c");
    hats.Find("c")->Locked = true;
    // With all items locked the draw falls back to the default, although it is locked too.
    EXPECT_EQ(hats.GetRandomeChoice(), "a");
}

TEST_F(Catalogues, AnOlderLockRecordLeavesNewItemsAsConfiguredAndThenTakesThemIn)
{
    Catalogue types{Hats(false, true)};
    types[0].Find("b")->Locked = types[0].Find("c")->Locked = true;
    // Knows "b" and an item that the category no longer has, but neither "a" nor "c".
    LockedStruct record{"character", {{"hats", {{"b", false, false}, {"retired", false, false}}}}};

    ReadSavedData(record, types);
    EXPECT_FALSE(types[0].Find("b")->Locked);
    EXPECT_TRUE(types[0].Find("c")->Locked);

    types[0].Find("c")->Locked = false;
    WriteDataToSave(record, types);
    // Locked again in memory, so that the unlocked flag found after the read can only come from
    // the record.
    types[0].Find("c")->Locked = true;
    ReadSavedData(record, types);
    EXPECT_FALSE(types[0].Find("c")->Locked);
    // New entries go to the end, so "retired" keeps its place after "b" although no item matches
    // it.
    EXPECT_EQ(record.locked[0].lockedChoice[1].key, "retired");
}

TEST_F(Catalogues, EveryPackagedItemHasItsPictureAndItsName)
{
    const QString texts = *Resources::LoadText("text/fr");
    for (const QString name : {"avatar", "hall", "bedroom", "kitchen"}) {
        const Catalogue types = LoadCatalogue(name);
        EXPECT_GE(types.size(), 4);
        for (const Type& type : types) {
            SCOPED_TRACE(qPrintable(type.name));
            EXPECT_NE(Resources::Find("img/icons/" + type.Icon), "");
            // The closing quote makes the whole key match; without it a longer key with the same
            // beginning would pass.
            EXPECT_TRUE(texts.contains("shop_type_" + type.name + '"'));
            // An exclusive category must start with exactly one selected item, while a multiple
            // one may start with none or several.
            EXPECT_TRUE(type.multipleChoice || type.getSelectedChoices().size() == 1);
            for (const auto& choice : type.Choices) {
                SCOPED_TRACE(qPrintable(choice.key));
                EXPECT_FALSE(choice.key.contains('_'));
                // An item may have no picture, but one that is named must exist.
                EXPECT_TRUE(choice.picture.isEmpty() || !Resources::Find("img/" + choice.picture).isEmpty());
                EXPECT_TRUE(texts.contains("shop_item_" + choice.key + '"'));
            }
        }
    }
}

} // namespace
