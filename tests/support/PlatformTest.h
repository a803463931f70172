#pragma once

#include "platform/Clock.h"
#include "platform/Platform.h"
#include "support/LogWatcher.h"
#include "support/MemoryKeyStore.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"' << bytes.toStdString() << '"';
}
QT_END_NAMESPACE

/// A device of the test's own: throw-away folders, a key store in memory, and a clock that moves only when
/// the test steps it.
class PlatformTest : public testing::Test
{
protected:
    PlatformTest() { Boot(); }

    /// Ends the run and starts another on the same device. The date goes on.
    virtual void Restart();

    /// Delivers the pending events.
    static void Pump();
    /// Lets time pass, a frame at a time.
    static void Step(double seconds = Clock::frameTime);
    /// Lets time pass in one long frame.
    static void Skip(double seconds);
    /// Steps until the condition holds, and gives up after half a minute of real time. The clock waits a
    /// while for requests and threads, so that game time does not depend on the machine's speed.
    [[nodiscard]] static bool WaitFor(const std::function<bool()>& condition);
    /// Waits, without stepping, until no request or thread is at work.
    static void WaitForBackgroundWork();

    template <class T>
    static Result<T> Await(const Task<T>& task)
    {
        if (!WaitFor([&] { return task.IsDone(); }))
            return Error{"The task never ended"};
        return task.result();
    }

    LogWatcher log;
    QTemporaryDir folder;
    std::shared_ptr<MemoryKeyStore> keyStore = std::make_shared<MemoryKeyStore>();
    std::unique_ptr<Platform> platform;

private:
    friend class TestCloud;

    void Boot();

    static inline std::function<void()> s_afterRestart;
};
