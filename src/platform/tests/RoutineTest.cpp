/*
 * Checks how tasks and routines end: by a result, an error, a cancel, an exception or the loss of
 * their owner. The tests settle promises by hand or step the clock, and Owner's coroutines pass
 * the outcome on to a member or a trace.
 */
#include "platform/Background.h"
#include "platform/Wait.h"
#include "support/PlatformTest.h"

namespace {

using RoutineTest = PlatformTest;

/// Its routines write to its members, so that ASan sees one that outlives it.
struct Owner {
    // An error in the first task is returned without waiting for the second; an error in the
    // second counts as 0.
    Task<int> Add(Task<int> first, Task<int> second)
    {
        const auto left = co_await first;
        if (!left)
            co_return left.error();
        co_return *left + (co_await second).value_or(0);
    }

    Routine Store(Task<int> task)
    {
        const auto result = co_await std::move(task);
        outcome = result ? QString::number(*result) : result.error().message;
    }

    // The action may stop the routine or destroy the Owner. The reference to the caller's string
    // is used after that, so both coroutine frames must live on until the next wait.
    Task<int> Act(std::function<void()> action, const QString& callersLocal, QStringList& trace)
    {
        co_await NextFrame();
        action();
        trace << callersLocal;
        (void)co_await Ready();
        // Ready is complete at once, but awaiting it is still a wait, and a stopped routine must
        // end there.
        trace << "went on";
        co_return 1;
    }

    Routine ActNested(std::function<void()> action, QStringList& trace)
    {
        const QString local = "acted";
        (void)co_await Act(action, local, trace);
        // Writes to a member, which would be gone if the routine went on after its owner.
        outcome = "resumed";
        trace << outcome;
    }

    static Task<> Ready() { co_return {}; }

    QString outcome;
    RoutineScope routines;
};

TEST_F(RoutineTest, ATaskEndsOnceCompletedFailedOrCancelled)
{
    Owner owner;
    const Promise<int> first, second, failing, abandoned;
    owner.routines.Start(owner.Store(owner.Add(first.GetTask(), second.GetTask())));
    // The second task ends before it is awaited, so its result must be kept. The later 100 is
    // ignored, and 40 + 2 gives 42.
    second.Finish(2);
    second.Finish(100);
    first.Finish(40);
    EXPECT_EQ(owner.outcome, "42");

    owner.routines.Start(owner.Store(owner.Add(failing.GetTask(), {})));
    failing.Finish(Error{"refused"});
    EXPECT_EQ(owner.outcome, "refused");

    auto task = abandoned.GetTask();
    // This coroutine awaits a task that it does not own; when that task is cancelled, the waiting
    // one must end too, with the cancellation as its error.
    const auto waiting = [](const Task<int>& shared) -> Task<int> { co_return co_await shared; }(task);
    task.Cancel();
    ASSERT_TRUE(waiting.IsDone());
    EXPECT_TRUE(waiting.result().error().IsCancelled());
}

TEST_F(RoutineTest, AnOwnerDestroyedMidWaitAbortsWhatItAwaited)
{
    auto owner = std::make_unique<Owner>();
    const Promise<int> request;
    bool aborted = false;
    request.OnEnd([&] { aborted = true; });
    const auto handle = owner->routines.Start(owner->Store(owner->Add(request.GetTask(), {})));

    // Destroys the scope, with it the waiting routine, and so the last interest in the request.
    owner.reset();
    EXPECT_TRUE(aborted);
    EXPECT_FALSE(handle.IsRunning());
    // A late answer must find nobody: resuming Store now would write to the destroyed Owner.
    request.Finish(1);
}

TEST_F(RoutineTest, ARoutineThatStopsOrDestroysItsOwnerEndsAtItsNextWait)
{
    for (const bool destroy : {false, true}) {
        auto owner = std::make_unique<Owner>();
        QStringList trace;
        owner->routines.Start(
            owner->ActNested([&] { destroy ? owner.reset() : owner->routines.StopAll(); }, trace));
        Step(0.1);
        // Neither "went on" nor "resumed" may follow, whether the routine was stopped or its owner
        // destroyed.
        EXPECT_EQ(trace, QStringList{"acted"});
        EXPECT_TRUE(Clock::Get().IsResting());
    }
}

TEST_F(RoutineTest, ExceptionsBecomeErrorsOrLogLines)
{
    const auto task = []() -> Task<int> {
        throw std::runtime_error("in a task");
        // Never reached, but it makes the lambda a coroutine; without it the exception would go
        // straight to the test.
        co_return 0;
    }();
    EXPECT_EQ(task.result().error().message, "in a task");

    // Nobody can receive an error from a routine, so its exception goes to the log.
    platform->routines().Start([]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("in a routine");
    }());
    Step();
    EXPECT_EQ(log.Errors(), QStringList{"in a routine"});
}

TEST_F(RoutineTest, BackgroundWorkRunsOffTheMainThreadAndCanBeDropped)
{
    const auto offMain = [] { return QThread::currentThread() != qApp->thread(); };
    (void)RunInBackground<bool>(offMain);
    EXPECT_TRUE(Await(RunInBackground<bool>(offMain)).value_or(false));
    // The work whose task was dropped above must not be left over either.
    EXPECT_FALSE(BackgroundWork::Any());
}

} // namespace
