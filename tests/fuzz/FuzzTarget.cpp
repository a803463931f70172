/*
 * Gives the fuzz targets their shared process-wide surroundings and their way to fail. The first
 * call to Device builds everything in a fixed order and later calls return the same platform,
 * while Broken prints the failed condition and aborts, which a fuzzer records as a crash.
 */
#include "FuzzTarget.h"

#include "platform/Clock.h"
#include "platform/Culture.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

// Qt keeps what it allocates once until the process ends.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}

namespace fuzz {

Platform& Device()
{
    static Platform* const device = [] {
        // Qt reads the platform name when the application is constructed, so this has to come
        // first.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("LC_ALL", "C.UTF-8");
        if (!qEnvironmentVariableIsSet("PAVIRA_FUZZ_LOG"))
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
                // This handler replaces Qt's own output, so a fatal message has to be printed here
                // or its reason would be lost.
                if (type == QtFatalMsg) {
                    std::fprintf(stderr, "%s\n", qPrintable(message));
                    std::abort();
                }
            });
        // QGuiApplication keeps references to argc and argv for its whole life, hence the statics.
        static int argc = 1;
        static char name[] = "fuzz";
        static char* argv[] = {name, nullptr};
        new QGuiApplication(argc, argv);
        static QTemporaryDir folder;
        Culture::Set("en-US");
        auto* platform = new Platform(Platform::Folders::Under(folder.path()));
        Clock::Get().StopForStepping();
        return platform;
    }();
    return *device;
}

void Broken(const char* promise)
{
    std::fprintf(stderr, "Broken: %s\n", promise);
    std::abort();
}

} // namespace fuzz
