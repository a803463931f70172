/*
 * Plays a child against the daily time limit and checks the countdown, the lock and what is
 * written back to the child's record. Most cases store a record, choose the child from the list
 * and then let the clock run with Step or Skip. The adult's password opens the lock, both when
 * time is up and on the way into the settings.
 */
#include "ScreensTest.h"

namespace {

struct GateTest : ScreensTest {
    // Both times are in seconds. The day of the last login matters too: it decides whether the
    // remaining time still counts or the full limit starts afresh.
    Fields Record(double limit, double left, int daysAgo = 0) const
    {
        return {{"timerMaxValue", limit}, {"remainingTime", left}, {"lastLoginDate", now.addDays(-daysAgo)}};
    }

    void Play(double limit, double left)
    {
        PutChild("Noa", Record(limit, left));
        OpenChildList();
        Choose("Noa");
    }

    void Unlock()
    {
        Type("password", TestCloud::adultPassword);
        Tap("lock_open");
    }

    // With autoInterrupt off, the gate doesn't close by itself when time runs out; it waits until
    // it is asked through Check or until the activity is left.
    void BeginQuiz()
    {
        gate().AddConditionButton("session_allow_quiz_end");
        gate().autoInterrupt = false;
    }

    ParentalGate& gate() const { return *Get<ParentalGate>(); }
    bool IsClosed() const { return IsShown("timeOutPanel"); }
};

TEST_F(GateTest, TheCountdownStartsFromTheChildsRecord)
{
    // "Yesterday" gets its full 1800 seconds again, while "Today" goes on with the 600 it had
    // left. After 1.5 seconds 598.5 remain, shown rounded down as 09:58. A negative limit, or a
    // record without a last login, means no limit at all.
    const struct {
        QString id;
        Fields record;
        QString first;
        QString later;
    } cases[] = {
        {"Yesterday", Record(1800, 600, 1), "30:00", "29:58"},
        {"Today", Record(1800, 600), "10:00", "09:58"},
        {"Hour", Record(3600, 3600), "1:00:00", "59:58"},
        {"Hours", Record(10800, 9000), "2:30:00", "2:29:58"},
        {"Negative", Record(-5, 10), "OFF", "OFF"},
        {"Partial", {{"timerMaxValue", 60}, {"remainingTime", 60}}, "OFF", "OFF"},
    };
    for (const auto& child : cases)
        PutChild(child.id, child.record);
    OpenChildList();

    for (const auto& child : cases) {
        Choose(child.id);
        const auto* label = Get<QQuickItem>("countdown");
        EXPECT_EQ(label->property("text").toString(), child.first);
        EXPECT_EQ(label->parentItem()->opacity(), 1) << "a child without a limit reads OFF";
        Step(1.5);
        EXPECT_EQ(label->property("text").toString(), child.later);
        EXPECT_TRUE(gate().Check());
        Get<AccountController>()->SelectOtherPlayer();
    }
    // The login is stored as the start of the day, without the hour, and 1800 - 1.5 seconds are
    // kept as the time left. The negative limit has been replaced by 0.
    EXPECT_EQ(Stored("Yesterday")["lastLoginDate"].ToDateTime(), now.date().startOfDay());
    EXPECT_NEAR(Stored("Yesterday")["remainingTime"].ToDouble(), 1798.5, 0.1);
    EXPECT_EQ(Stored("Negative")["timerMaxValue"], 0);
}

TEST_F(GateTest, AQuizMayFinishButLiftsTheLimitNoLonger)
{
    Play(600, 60);
    BeginQuiz();
    Skip(61);
    EXPECT_FALSE(IsClosed());
    // The limit is over, yet nothing has closed so far. Check answers false and it is this that
    // calls for the password; after the permission is given, the same call answers true although
    // no time was added.
    EXPECT_FALSE(gate().Check());
    Unlock();
    Tap("session_allow_quiz_end");
    EXPECT_FALSE(IsClosed());
    EXPECT_TRUE(gate().Check());

    // Leaving the activity ends the permission, so the password is needed again, and this time
    // more minutes are the offer instead of finishing the quiz.
    gate().LeaveActivity();
    Unlock();
    const auto* slider = See("session_minutes");
    EXPECT_FALSE(IsShown("session_allow_quiz_end"));
    // Up to three hours, by five minutes.
    Drag(PointOf(slider, {0.2, 0.5}), PointOf(slider, {0.5, 0.5}));
    EXPECT_EQ(gate().ExtensionMinutes() % 5, 0);
    Drag(PointOf(slider, {0.5, 0.5}), PointOf(slider, {1, 0.5}));
    Shots("gate-three-hours");
    Tap("Ajouter 180 minutes");
    // A second may pass between the tap and the reading, so both texts are accepted.
    EXPECT_THAT(Get<QQuickItem>("countdown")->property("text").toString().toStdString(),
                testing::MatchesRegex("3:00:00|2:59:59"));
    // Only the countdown: the rest is the test's own board.
    Shot("gate-countdown-hours", Get<QQuickItem>("countdown")->parentItem());

    // LeaveActivity must also turn the automatic closing back on. With time left it closes
    // nothing, but one second past the three hours the gate closes without a call to Check.
    BeginQuiz();
    gate().LeaveActivity();
    EXPECT_FALSE(IsClosed());
    Skip(3 * 3600 + 1);
    EXPECT_TRUE(IsClosed());
    Unlock();
    // The offer is back at 15 minutes; the 180 chosen before are not kept.
    See("Ajouter 15 minutes");
}

TEST_F(GateTest, TimeStandsStillInTheSettingsInTheBackgroundAndAfterSigningOut)
{
    Play(600, 600);
    // Rounded, so that the small steps of the clock around the skip don't matter. Only two
    // stretches of 100 seconds are counted down in this test, so the 600 don't run out on the way.
    const auto spentIn100Seconds = [&] {
        const double before = gate().Countdown();
        Skip(100);
        return qRound(before - gate().Countdown());
    };
    const auto openSettings = [&] {
        Tap("settings");
        Unlock();
        See("account_sign_out");
    };

    openSettings();
    EXPECT_EQ(spentIn100Seconds(), 0);
    PressBack();
    PressBack(); // During the fade: the menu underneath must stay.
    WaitUntilGone("Lock");
    Step(1);
    See("settings");
    EXPECT_EQ(spentIn100Seconds(), 100);

    // The signal is emitted by hand, as the test process isn't really suspended. Going to the
    // background must also store the time left, since the app may be ended there.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationSuspended);
    EXPECT_EQ(spentIn100Seconds(), 0);
    EXPECT_NEAR(Stored("Noa")["remainingTime"].ToDouble(), gate().Countdown(), 0.01);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(spentIn100Seconds(), 100);

    openSettings();
    Tap("account_sign_out");
    WaitUntilGone("Lock");
    EXPECT_EQ(spentIn100Seconds(), 0);
}

TEST_F(GateTest, ADeletedChildsRecordIsNotWrittenAgain)
{
    Play(600, 600);
    platform->routines().Start(Session::player->DeleteChild());
    ASSERT_TRUE(WaitFor([] { return Session::parent->childs.isEmpty(); }));
    cloud.Reset();
    // Extending the time and leaving the child are both moments at which the record could be
    // written, which would bring the deleted document back.
    gate().ExtendTimer();
    Get<AccountController>()->SelectOtherPlayer();
    See("child_none");
    // Stored waits for background work first, so the check for commits below also sees a write
    // that was still under way.
    EXPECT_FALSE(Stored("Noa").exists);
    EXPECT_THAT(cloud.Requests().filter(":commit"), testing::IsEmpty());
}

} // namespace
