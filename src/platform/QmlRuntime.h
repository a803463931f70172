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
    // only pictures of at most half its side go in, our icons, and they fill a small part of it. A quarter
    // of a megabyte is enough for them; a picture that is larger, or that no longer fits, gets a texture of
    // its own size.
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH")) {
        qputenv("QSG_ATLAS_WIDTH", "256");
        qputenv("QSG_ATLAS_HEIGHT", "256");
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
