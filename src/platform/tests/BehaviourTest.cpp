/*
 * Checks in which order a Behaviour's steps run as its item is shown, hidden and closed, and that
 * animations and delays keep to game time. A Probe notes its steps in one shared list, and
 * TakeSteps empties that list, so an expectation covers just what happened since the previous one.
 * The last test builds a Platform of its own and lets the event loop drive the real clock.
 */
#include "platform/Behaviour.h"
#include "support/UiTest.h"

namespace {

QStringList steps;

class Probe : public Behaviour
{
    Q_OBJECT

    void Note(const QString& step) { steps << objectName() + step; }
    Routine Linger()
    {
        co_await WaitForSeconds(1);
        Note("Lingered");
    }

    void Awake() override { Note("Awake"); }
    void OnEnable() override
    {
        Note("OnEnable");
        StartCoroutine(Linger());
    }
    void Start() override
    {
        Note("Start");
        SetUpdating(true);
    }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

struct BehaviourTest : UiTest {
    BehaviourTest() { qmlRegisterType<Probe>("Probes", 1, 0, "Probe"); }
    static QString TakeSteps() { return std::exchange(steps, {}).join(' '); }
};

TEST_F(BehaviourTest, StepsFollowTheItemsEffectiveVisibility)
{
    // The probe and its direct parent are visible in themselves; just the outermost item is
    // hidden, and that must be enough to hold back OnEnable.
    auto* root = LoadQml("import Probes; Item { visible: false; Item { Probe {} } }");
    EXPECT_EQ(TakeSteps(), "Awake");

    root->setVisible(true);
    Step();
    EXPECT_EQ(TakeSteps(), "OnEnable Start Update");

    root->setVisible(false);
    EXPECT_TRUE(Clock::Get().IsResting());
    // Two seconds outlast the one-second wait in Linger, yet no "Lingered" may follow, because
    // disabling ends the routine.
    Step(2);
    EXPECT_EQ(TakeSteps(), "OnDisable");

    root->setVisible(true);
    Skip(1);
    Close();
    // Start is not repeated on the second enabling, while Linger starts afresh and now gets its
    // full second.
    EXPECT_EQ(TakeSteps(), "OnEnable Update Lingered OnDisable OnDestroy");
}

TEST_F(BehaviourTest, AWholeSceneIsAwakeBeforeAnyOfItIsEnabledOrStarted)
{
    LoadQml("import Probes; Item { Probe {} Item { Probe {} } }");
    EXPECT_EQ(TakeSteps(), "Awake Awake OnEnable OnEnable Start Start");
}

TEST_F(BehaviourTest, AnimationsAndDelaysRunOnGameTime)
{
    auto* root = LoadQml(R"(Item {
        NumberAnimation on x { from: 0; to: 1000; duration: 10000 }
        Delay { seconds: 3; running: true; onTriggered: y = 1 }
    })");
    Step(2);
    EXPECT_NEAR(root->x(), 200, 10);

    Clock::Get().SetTimeScale(0);
    const auto realWait = Clock::Get().After(4, Clock::Base::Real);
    Step(4);
    EXPECT_TRUE(realWait.IsDone());
    EXPECT_NEAR(root->x(), 200, 10);
    EXPECT_EQ(root->y(), 0);

    Clock::Get().SetTimeScale(2);
    // Half a second at double speed is one second of game time: x goes from 200 to 300, and the
    // delay, held at 2 of its 3 seconds, fires.
    Step(0.5);
    EXPECT_NEAR(root->x(), 300, 10);
    EXPECT_EQ(root->y(), 1);
}

TEST(ClockTest, TheRealClockWakesForAlarmsAndFramesAndThenRests)
{
    const QTemporaryDir folder;
    const Platform platform(Platform::Folders::Under(folder.path()));
    const auto task = []() -> Task<> {
        co_await WaitForSeconds(0.05);
        co_await NextFrame();
        co_await NextFrame();
        co_return {};
    }();
    // This blocks until an event arrives, so the loop would hang if the clock did not wake itself.
    while (!task.IsDone())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_TRUE(Clock::Get().IsResting());
}

} // namespace

#include "BehaviourTest.moc"
