// The yardstick of the app's launch and memory: an empty Qt Quick window of the app's size, started under
// the app's own settings. It writes one line on its first frame, and stays open until it is ended.

#include "platform/QmlRuntime.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char* argv[])
{
    QmlRuntime::Prepare();
    QGuiApplication application(argc, argv);

    const auto engine = QmlRuntime::MakeEngine();
    QQmlComponent component(engine.get());
    component.setData("import QtQuick\nWindow { width: 1280; height: 800; visible: true }", QUrl());
    const std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
    if (!window)
        return fprintf(stderr, "%s\n", qUtf8Printable(component.errorString())), EXIT_FAILURE;

    QObject::connect(
        window.get(), &QQuickWindow::frameSwapped, window.get(), [] { fputs("First frame\n", stderr); },
        Qt::SingleShotConnection);
    return QGuiApplication::exec();
}
