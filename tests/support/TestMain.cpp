#include "platform/Log.h"
#include "platform/QmlRuntime.h"
#include "support/VirtualDisplay.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <csignal>

#include <execinfo.h>
#include <unistd.h>

// Qt and the graphics drivers keep what they allocate once until the process ends, and the web engine
// deletes some of its objects through a base without a virtual destructor, which our warnings forbid us.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0:new_delete_type_mismatch=0";
}

namespace {

/// Keeps the user's own folders, key store and loudspeakers out of reach.
void Isolate(const QString& home)
{
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(folder, home.toUtf8());
    // Shared by all tests: the graphics driver and GStreamer start much faster from a warm cache.
    qputenv("XDG_CACHE_HOME", QFileInfo("/proc/self/exe").canonicalPath().toUtf8() + "/../test-cache");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    qputenv("PULSE_SERVER", qEnvironmentVariable("PAVIRA_TEST_PULSE_SERVER", "unix:/nonexistent").toUtf8());
    qputenv("LC_ALL", "C.UTF-8");
}

/// A crash that comes once in many runs leaves its stack in the log, to be read with addr2line. The
/// sanitizers print their own.
void ReportCrashes()
{
#if !defined(__SANITIZE_ADDRESS__) && !__has_feature(address_sanitizer)
    const auto report = [](int signal) {
        constexpr char heading[] = "Crashed; the stack:\n";
        (void)!write(STDERR_FILENO, heading, sizeof heading - 1);
        void* frames[64];
        backtrace_symbols_fd(frames, backtrace(frames, std::size(frames)), STDERR_FILENO);
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    };
    // The unwinder loads its library at first use, which a signal handler must not be the one to do.
    void* warmUp[1];
    backtrace(warmUp, 1);
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        std::signal(signal, +report);
#endif
}

} // namespace

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    ReportCrashes();
    const QTemporaryDir home;
    Isolate(home.path());
    if (!StartVirtualDisplay())
        qFatal("Cannot start Xvfb");
    // Drawing in software is slow, so frames come seldom, and when the driver asks for one.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "150");
    qputenv("LP_NUM_THREADS", "2");

    SetUpLog();
    QmlRuntime::Prepare();
    QGuiApplication application(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
