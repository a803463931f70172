#include "support/PlatformTest.h"

#include "platform/Background.h"
#include "platform/Culture.h"

#include <QThread>

namespace {

constexpr int patienceMs = 30'000;
constexpr int holdForBackgroundMs = 3'000;
/// Beyond this many frames, what is awaited probably runs on real time, and the clock keeps pace with that.
constexpr int framesAtFullSpeed = 20 * 60;

} // namespace

void PlatformTest::Boot()
{
    Culture::Set("en-US");
    platform = std::make_unique<Platform>(Platform::Folders::Under(folder.path()));
    platform->Provide<KeyStore>(keyStore);
    Clock::Get().StopForStepping();
}

void PlatformTest::Restart()
{
    const QDateTime now = Clock::Get().Now();
    platform.reset();
    Boot();
    Clock::Get().SetNow(now);
    if (s_afterRestart)
        s_afterRestart();
}

void PlatformTest::Pump()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void PlatformTest::Step(double seconds)
{
    Pump();
    for (auto frames = qRound64(seconds / Clock::frameTime); frames > 0; --frames) {
        Clock::Get().Step();
        Pump();
    }
}

void PlatformTest::Skip(double seconds)
{
    Pump();
    Clock::Get().Step(seconds);
    Pump();
}

bool PlatformTest::WaitFor(const std::function<bool()>& condition)
{
    const QDeadlineTimer patience(patienceMs);
    QDeadlineTimer hold(holdForBackgroundMs);
    for (int frames = 0; Pump(), !condition();) {
        if (patience.hasExpired())
            return false;
        if (!BackgroundWork::Any())
            hold.setRemainingTime(holdForBackgroundMs);
        if (BackgroundWork::Any() && !hold.hasExpired()) {
            QThread::msleep(1);
            continue;
        }
        if (++frames > framesAtFullSpeed || BackgroundWork::Any())
            QThread::msleep(16);
        Clock::Get().Step();
    }
    return true;
}

void PlatformTest::WaitForBackgroundWork()
{
    for (const QDeadlineTimer patience(patienceMs); Pump(), BackgroundWork::Any(); QThread::msleep(1))
        ASSERT_FALSE(patience.hasExpired()) << "Background work never ended";
    // What the last of it posted on its way out, the answer to a request for example, is delivered too.
    Pump();
}
