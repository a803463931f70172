/*
 * Checks how an avatar moves between its states and that items and states can be told apart by
 * eye. The fixture loads a small scene and keeps its controller; tests then set states and advance
 * the time with Step before reading the result. The timing tests rest on the sum of their steps,
 * and the look tests compare whole images for equality.
 */
#include "personalisation/avatar/AvatarLook.h"
#include "personalisation/avatar/CharacterController.h"
#include "personalisation/shop/Lookup.h"
#include "platform/Settings.h"
#include "support/UiTest.h"

using namespace Personalization;

namespace {

class Avatars : public UiTest
{
protected:
    void Show(const QByteArray& children = {})
    {
        LoadQml("import Pavira.Personalisation\nAvatar { " + children + " }");
        avatar = Get<CharacterController>();
    }
    const AnimationState::TrackEntry& Playing() const { return *avatar->Character()->State().Current(0); }

    CharacterController* avatar = nullptr;
};

TEST_F(Avatars, AMoodPlaysOnceAndIsNotRestarted)
{
    Show();
    avatar->SetState("happy");
    Step(1.5);
    // Neither the repeated nor the other request may replace the running animation. After 1.5 +
    // 0.6 = 2.1 seconds idle is back; a restart at 1.5 would have played for only 0.6 by then.
    avatar->SetState("happy");
    avatar->SetState("puzzled");
    EXPECT_EQ(Playing().animation->name, "boy_happy");
    Step(0.6);
    EXPECT_EQ(Playing().animation->name, "boy_idle");

    avatar->SetActive(false);
    Step();
    EXPECT_TRUE(Clock::Get().IsResting());
}

TEST_F(Avatars, ATimedStateReturnsToThePreviousOneWithoutRestartingASharedAnimation)
{
    Show(
        R"(controller.characterStates: CharacterState { key: "pause"; boyAnimation: "boy_idle"; duration: 1 })");
    Step(0.5);
    avatar->SetState("pause");
    Step(0.9);
    EXPECT_EQ(avatar->CurrentKey(), "pause");
    Step(0.2);
    EXPECT_EQ(avatar->CurrentKey(), "idle");
    // The pause shares the idle animation, so its time runs on through both changes: 0.5 + 0.9 +
    // 0.2 = 1.6. A restart on entering the pause would give about 1.1.
    EXPECT_NEAR(Playing().time, 1.6, 0.1);
}

TEST_F(Avatars, AWalkLastsAsLongAsItsMovementWhateverWasLeftOfTheLastState)
{
    Show("controller.characterMovementAnimator: MovementAnimator { onTriggered: length = 3 }");
    avatar->SetState("happy");
    avatar->SetState("walk");
    // The movement sets its length to 3 when triggered, so the walk holds at 2.9 and is over at
    // 3.1. It then returns to the state before it, not to idle.
    Step(2.9);
    EXPECT_EQ(avatar->CurrentKey(), "walk");
    Step(0.2);
    EXPECT_EQ(avatar->CurrentKey(), "happy");
}

TEST_F(Avatars, AChangeOfGenderReplaysTheStateAndIsRemembered)
{
    Show();
    avatar->SetState("happy");
    avatar->SetType(girlSexe);
    EXPECT_EQ(Playing().animation->name, "girl_happy");
    // The stored 0 is girlSexe; the fallback of -1 tells it from a value that was not written.
    EXPECT_EQ(Settings::Get().GetInt("CharacterType", -1), 0);

    Restart();
    Show();
    // The gender outlives the restart, but the happy state does not.
    EXPECT_EQ(Playing().animation->name, "girl_idle");
}

TEST_F(Avatars, TheSkinMixerMakesASkinOfOneAttachment)
{
    Show(
        R"(AvatarSkinMixer { generate: true; combine: true; attachmentName: "mouth"; chosenAttachmentName: "sad" })");
    Step();
    const Skin& skin = avatar->Character()->GetSkeleton().CurrentSkin();
    EXPECT_EQ(skin.name, "my new skin");
    EXPECT_EQ(skin.attachments.size(), 1);
    EXPECT_EQ(skin.GetAttachment("mouth", "sad"), "mouth_sad");
}

TEST_F(Avatars, EveryItemChangesTheLookWhereItsTileShowsIt)
{
    for (const auto& type : LoadCatalogue("avatar")) {
        QList<QImage> seen;
        for (const auto& choice : type.Choices) {
            // A fresh catalogue for each item leaves the other categories at their configured
            // selection, so only the tested item can make the difference.
            Catalogue types = LoadCatalogue("avatar");
            FindBy(types, &Personalization::Type::name, type.name)->SelectOnly(choice.key);
            const auto texture = AvatarLook::Compose(types, AvatarLook::KeyOf(types));
            const QImage tile =
                AvatarLook::Photograph(*texture, type.girl ? girlSexe : boySexe, type.focus, 64);
            // Compared within one category only, as the list starts empty for each type.
            EXPECT_FALSE(seen.contains(tile)) << qPrintable(type.name + '/' + choice.key);
            seen.append(tile);
        }
    }
}

TEST_F(Avatars, BothLookDifferentInEachState)
{
    const auto items = Load(TEST_FOLDER "/Avatars.qml")->childItems();
    const QStringList states{"idle", "entrance", "walk", "happy", "sad"};
    for (int i = 0; i < 10; ++i) {
        auto* controller = items[i]->findChild<CharacterController*>();
        // Ten avatars cover two genders with five states: item 7 gets 7 / 5 = 1, a boy, and 7 % 5
        // = 2, "walk".
        controller->SetType(i / 5);
        controller->SetState(states[i % 5]);
    }
    Step(1);
    const QImage screen = Shot("avatar-states");
    QList<QImage> seen;
    for (int i = 0; i < 10; ++i) {
        const QImage picture = screen.copy(items[i]->mapRectToScene(items[i]->boundingRect()).toRect());
        EXPECT_FALSE(seen.contains(picture)) << i;
        seen.append(picture);
    }
}

// One out of sight draws nothing; a still one must draw itself as it shows, whatever hid it.
TEST_F(Avatars, AHiddenSkeletonIsDrawnWhenItShows)
{
    auto* stage = LoadQml(
        "import Pavira.Personalisation\nimport Pavira.Platform\nItem {\n"
        "    visible: false\n"
        "    Avatar { visible: false }\n" // Dresses the skeletons.
        "    SkeletonAnimation { x: 50; y: 50; width: 200; height: 300; source: \"skeletons/avatar\" }\n"
        "}");
    Step(0.5);
    // The skeleton is declared last in the scene, hence the last child.
    auto* still = stage->childItems().last();
    const QRect area = still->mapRectToScene(still->boundingRect()).toRect();
    // Taken while the stage is hidden, with the same area as the later picture, so a difference
    // can only come from what showing it draws.
    const QImage bare = window->grabWindow().copy(area);
    stage->setVisible(true);
    Render();
    EXPECT_NE(Shot("skeleton-shown").copy(area), bare);
}

} // namespace
