/*
 * Runs the clock against real time and checks that alarms, animations and routines wake it and
 * that it rests again afterwards. The tests wait in the event loop until a condition holds, for at
 * most 30 seconds.
 */
#include "platform/Wait.h"
#include "support/PlatformTest.h"

#include <QTest>
#include <QVariantAnimation>

namespace {

/// The clock as the app has it: nobody steps it, so it must wake by itself.
struct RunningClock : PlatformTest {
    RunningClock()
    {
        // The old platform must go first: the assignment below would otherwise build the second
        // one while the first still lives.
        platform.reset();
        platform = std::make_unique<Platform>(Platform::Folders::Under(folder.path()));
    }

    static bool Eventually(const std::function<bool()>& condition)
    {
        return QTest::qWaitFor(condition, 30'000);
    }
};

TEST_F(RunningClock, AlarmsWakeItAndAPauseHoldsThoseOnGameTime)
{
    auto& clock = Clock::Get();
    // Stays pending to the end of the test, which shows that a waking clock ends just the waits
    // that are due.
    const auto distant = clock.After(3000, Clock::Base::Real);
    const auto game = clock.After(0.02, Clock::Base::Game);
    // Game time stops before the 0.02 s have passed, so the longer real wait of 0.1 s ends first.
    clock.SetTimeScale(0);
    const auto real = clock.After(0.1, Clock::Base::Real);
    ASSERT_TRUE(Eventually([&] { return real.IsDone(); }));
    EXPECT_FALSE(game.IsDone());

    clock.SetTimeScale(1);
    EXPECT_TRUE(Eventually([&] { return game.IsDone(); }));
    const auto afterRest = clock.After(0, Clock::Base::Game);
    EXPECT_TRUE(Eventually([&] { return afterRest.IsDone(); }));
    EXPECT_FALSE(distant.IsDone());
}

TEST_F(RunningClock, AnimationsAndRoutinesWakeItAndThenItRests)
{
    QVariantAnimation animation;
    animation.setStartValue(0);
    animation.setEndValue(1);
    animation.setDuration(80);
    // The second round begins with the clock at rest, so it proves that it can be woken again.
    for (int round = 0; round < 2; ++round) {
        animation.start();
        EXPECT_TRUE(Eventually([&] { return animation.state() == QAbstractAnimation::Stopped; }));
        EXPECT_TRUE(Eventually([] { return Clock::Get().IsResting(); }));

        int frames = 0;
        // The condition holds at its fourth evaluation, so the routine has to be resumed several
        // times before it ends.
        const auto counting = platform->routines().Start(WaitUntil([&] { return ++frames > 3; }));
        ASSERT_TRUE(Eventually([&] { return !counting.IsRunning(); }));
        EXPECT_TRUE(Clock::Get().IsResting());
    }
}

} // namespace
