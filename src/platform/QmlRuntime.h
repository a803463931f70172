#pragma once

#include <QCoreApplication>
#include <QQmlEngine>

/// The settings under which our QML runs, in the app and in the tests alike.
namespace QmlRuntime {

/// Call before the application object is made.
inline void Prepare()
{
    // Only the basic render loop lets our clock drive the animations.
    qputenv("QSG_RENDER_LOOP", "basic");
    // The in-app browser is loaded at first use, too late to ask for this itself.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

inline std::unique_ptr<QQmlEngine> MakeEngine()
{
    auto engine = std::make_unique<QQmlEngine>();
    engine->addImportPath("qrc:/qt/qml");
    return engine;
}

} // namespace QmlRuntime
