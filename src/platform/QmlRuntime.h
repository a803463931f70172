#pragma once

#include <QCoreApplication>
#include <QQmlEngine>

#ifdef __GLIBC__
#include <malloc.h>
#endif

/// The settings under which our QML runs, in the app and in the tests alike.
namespace QmlRuntime {

/// Call before the application object is made.
inline void Prepare()
{
    // Only the basic render loop lets our clock drive the animations.
    qputenv("QSG_RENDER_LOOP", "basic");
    // The in-app browser is loaded at first use, too late to ask for this itself.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The atlas of small pictures is otherwise made the window's size at once, 8 MB at 1280 × 800, though
    // our icons fill a small part of it and the larger pictures never go in. A smaller one is all they need.
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH")) {
        qputenv("QSG_ATLAS_WIDTH", "512");
        qputenv("QSG_ATLAS_HEIGHT", "512");
    }
#ifdef __GLIBC__
    // Each sound, picture and request is handled on threads of the media and network libraries, and by
    // default every thread may get an allocation arena of its own. What they free there stays with the
    // process, and over fifty quizzes it grew by a quarter. Two arenas keep it level.
    mallopt(M_ARENA_MAX, 2);
#endif
}

inline std::unique_ptr<QQmlEngine> MakeEngine()
{
    auto engine = std::make_unique<QQmlEngine>();
    engine->addImportPath("qrc:/qt/qml");
    return engine;
}

} // namespace QmlRuntime
