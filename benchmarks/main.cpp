/*
 * Runs all the figures, or the one named by the first argument, and prints the name, value, limit
 * and verdict of each. It exits with 0 if all stay within their limits, 1 if one misses and 2 for
 * an unknown name. The environment is set before the display, the application and any child
 * process start, since they take it over.
 */
#include "Figure.h"
#include "platform/QmlRuntime.h"
#include "support/VirtualDisplay.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>

int main(int argc, char* argv[])
{
    // A copy, so that the filter leaves the shared list whole.
    auto figures = Figure::All();
    if (argc > 1) {
        std::erase_if(figures, [&](const Figure* figure) { return figure->name != argv[1]; });
        if (figures.empty())
            return fprintf(stderr, "There is no figure named %s\n", argv[1]), 2;
    }

    // The figures keep the user's folders, key store and loudspeakers out of reach, and what they store goes
    // with the run. The programs they start inherit this.
    const QTemporaryDir home;
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        qputenv(folder, home.path().toUtf8());
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    qputenv("LC_ALL", "C.UTF-8");

    if (!StartVirtualDisplay())
        qFatal("Cannot start Xvfb");
    QLoggingCategory::setFilterRules("pavira.*.info=false");
    QmlRuntime::Prepare();
    QGuiApplication application(argc, argv);

    bool missed = false;
    for (const Figure* figure : figures) {
        const double value = figure->measure();
        // The limit itself still passes. Infinity, which some figures return for a wrong result,
        // misses, and so does NaN.
        const bool ok = value <= figure->limit;
        printf("%s %s %s %s\n", figure->name.c_str(), QByteArray::number(value, 'g', 3).constData(),
               QByteArray::number(figure->limit).constData(), ok ? "ok" : "MISSED");
        missed = missed || !ok;
    }
    return missed ? EXIT_FAILURE : EXIT_SUCCESS;
}
