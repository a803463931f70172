/*
 * Plays animations on a small robot with two bones and checks the pose after set times.
 * AnimationState advances the time and applies the pose to the Skeleton, from whose parts the
 * tests read the fingertip and the name of the hand's picture. Positions are exact, since the
 * motion is linear.
 */
#include "platform/skeleton/AnimationState.h"

namespace {

// "slide" moves the body 50 units a second for two seconds. "raise" turns the arm by 90 degrees
// from the start and switches the hand after one and two seconds. "both" includes the two and pins
// the body at 7.
const QByteArray robot = R"({
    "bounds": [0, 0, 100, 100],
    "bones": [{"name": "body", "pivot": [0, 0]}, {"name": "arm", "parent": "body", "pivot": [10, 0]}],
    "slots": [{"name": "hand", "bone": "arm", "attachment": "open"}],
    "skins": {"default": {"hand": {"open": "palm", "closed": "fist"}}, "gloved": {"hand": {"open": "glove"}}},
    "animations": {
        "slide": {"bones": {"body": {"x": [[0, 0], [2, 100]]}}},
        "raise": {"bones": {"arm": {"rotate": [[0, 90]]}}, "slots": {"hand": [[1, "closed"], [2, ""]]}},
        "both": {"include": ["slide", "raise"], "bones": {"body": {"x": [[0, 7]]}}}
    }
})";

class Skeletons : public testing::Test
{
protected:
    AnimationState::TrackEntry& Play(int track, const QString& name, bool loop = false)
    {
        // The animation is dereferenced unchecked, so the name must be one of the robot's.
        return state.SetAnimation(track, *data->FindAnimation(name), loop);
    }
    void Advance(double seconds)
    {
        state.Update(seconds);
        state.Apply(skeleton);
    }
    /// Ten units along the arm.
    QPointF Fingertip() const { return skeleton.Parts().at(0).transform.map(QPointF(20, 0)); }
    QString Hand() const { return skeleton.Parts().value(0).region; }

    // Must stay ahead of the skeleton, whose initializer uses it.
    std::shared_ptr<const SkeletonData> data =
        std::make_shared<const SkeletonData>(*SkeletonData::Parse(robot));
    Skeleton skeleton{data};
    AnimationState state;
};

TEST_F(Skeletons, TracksCombineAndChildrenFollowTheirParent)
{
    Play(0, "slide").timeScale = 2;
    Play(1, "raise");
    Advance(0.5);
    // At double speed the slide is at 1 s, so the body is at 50 and the arm's pivot at 60; the
    // raised arm adds its ten units along y.
    EXPECT_EQ(Fingertip(), QPointF(60, 10));
    EXPECT_TRUE(state.IsMoving());

    Advance(1);
    // The slide's time is now 3 s, past its end, and the body stays at 100. The raise is at 1.5 of
    // 2 s, so the state still moves until the next step.
    EXPECT_EQ(Fingertip(), QPointF(110, 10));
    Advance(1);
    EXPECT_FALSE(state.IsMoving());
}

TEST_F(Skeletons, ALoopWrapsAndTheNextAnimationBlendsIn)
{
    Play(0, "slide", true);
    Advance(5);
    // Five seconds are two rounds of 2 s and one second more: 50, plus 20 to the fingertip.
    EXPECT_EQ(Fingertip(), QPointF(70, 0));

    Play(0, "both");
    Advance(0);
    // With no time passed, the blend has not left the old pose.
    EXPECT_EQ(Fingertip(), QPointF(70, 0));
    Advance(0.5);
    // The blend is over after half a second: the body is at 7 and the pivot at 17, with the arm
    // raised.
    EXPECT_EQ(Fingertip(), QPointF(17, 10)) << "its own keys win over the included ones";
}

TEST_F(Skeletons, AHeldLoopBlendsIntoItsFirstPoseAtOnceAndGoesOnFromThere)
{
    Play(0, "slide", true);
    // Half a second into the second round: the body is at 25 and the fingertip at 45, with 1.5 s
    // of the round left.
    Advance(2.5);
    const QPointF where = Fingertip();
    state.Hold(true);
    Advance(0.25);
    EXPECT_EQ(Fingertip(), (where + QPointF(20, 0)) / 2) << "halfway from where it was to its first pose";
    EXPECT_TRUE(state.IsMoving());
    Advance(0.25);
    EXPECT_EQ(Fingertip(), QPointF(20, 0)) << "a moment, however long the rest of its round";
    EXPECT_FALSE(state.IsMoving());

    state.Hold(false);
    EXPECT_TRUE(state.IsMoving());
    Advance(1);
    EXPECT_EQ(Fingertip(), QPointF(70, 0)) << "it goes on from the pose it stood in";

    // Here the hold comes before any animation is set.
    AnimationState held;
    held.Hold(true);
    held.SetAnimation(0, *data->FindAnimation("slide"), true);
    held.SetAnimation(1, *data->FindAnimation("raise"), false);
    held.Update(0.5);
    EXPECT_EQ(held.Current(0)->time, 0) << "a loop that starts while held stands at once";
    EXPECT_TRUE(held.IsMoving()) << "one that plays once goes to its end";
    held.Update(2);
    EXPECT_FALSE(held.IsMoving());
}

TEST_F(Skeletons, SlotsSwitchOnTheirKeysAndASkinFallsBackOnTheDefault)
{
    skeleton.SetSkin(*data->FindSkin("gloved"));
    Play(0, "raise");
    // The steps land at 0.7, 1.4 and 2.1 s. The gloved skin has no "closed", so the default's fist
    // appears, and the empty attachment leaves no part, for which Hand gives an empty name.
    for (const QString expected : {"glove", "fist", ""}) {
        Advance(0.7);
        EXPECT_EQ(Hand(), expected);
    }
}

TEST_F(Skeletons, AFaultyFileIsRefused)
{
    // Pairs of a text in the robot and its replacement: a bone that is its own parent, an unknown
    // bone, an unknown channel, a channel without keys, an animation that includes itself, and
    // broken JSON.
    const std::pair<const char*, const char*> faults[] = {
        {R"("parent": "body")", R"("parent": "arm")"},
        {R"("bone": "arm")", R"("bone": "leg")"},
        {R"("rotate")", R"("spin")"},
        {"[[0, 90]]", "[]"},
        {R"(["slide", "raise"])", R"(["both"])"},
        {"{", ""},
    };
    for (const auto& [sound, faulty] : faults)
        EXPECT_FALSE(SkeletonData::Parse(QByteArray(robot).replace(sound, faulty))) << faulty;
}

} // namespace
