/*
 * Sets up logging, QML and the platform, then runs the event loop, or fails when there is no
 * window.
 */
#include "app/App.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/QmlRuntime.h"

#include <QGuiApplication>

int main(int argc, char* argv[])
{
    SetUpLog();
    QmlRuntime::Prepare();
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("Pavira");

    Platform platform(Platform::Folders::OfUser());
    // Declared after `platform`, and so destroyed before it.
    const App app;
    return app.Window() ? QGuiApplication::exec() : EXIT_FAILURE;
}
