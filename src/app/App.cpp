#include "app/App.h"

#include "app/Log.h"
#include "localisation/LanguageManager.h"
#include "platform/QmlRuntime.h"
#include "platform/SceneStage.h"

#include <QIcon>
#include <QImageReader>
#include <QQmlComponent>
#include <QThreadPool>

App::App() : m_engine(QmlRuntime::MakeEngine())
{
    // The first picture that the splash shows loads the image format plugins, which takes the main thread
    // some milliseconds; a worker loads them while the window and the QML come up.
    QThreadPool::globalInstance()->start([] { QImageReader::supportedImageFormats(); });
    LanguageManager::Get();

    QQmlComponent main(m_engine.get(), QUrl("qrc:/qt/qml/Pavira/App/Main.qml"));
    m_window.reset(qobject_cast<QQuickWindow*>(main.create()));
    if (!m_window) {
        qCCritical(logApp).noquote() << main.errorString();
        return;
    }
    if (auto* stage = SceneStage::Current()) {
        ReportReadiness(stage);
        // The start scene shows the splash only while the menu scene is compiled on the QML loader thread.
        // Queued behind the start scene's own request, the menu's compiles while the first frames are drawn
        // and the start scene is made, rather than once it is there.
        QMetaObject::invokeMethod(stage, [stage] { stage->Preload("Menu"); }, Qt::QueuedConnection);
    } else {
        SetIcon();
    }
}

// Drawing the icon takes the main thread a few milliseconds, which the first screen need not wait for.
void App::SetIcon()
{
    m_window->setIcon(QIcon(":/img/app-icon.svg"));
}

// The splash takes no input; the first scene after it does, as soon as it is drawn. The line marks the end of
// the launch for whoever measures it from outside.
void App::ReportReadiness(SceneStage* stage)
{
    QObject::connect(stage, &SceneStage::sceneLoaded, m_window.get(), [this, stage] {
        if (stage->ActiveSceneIndex() <= 0 || m_ready)
            return;
        m_ready = true;
        QObject::connect(
            m_window.get(), &QQuickWindow::frameSwapped, m_window.get(),
            [this] {
                qCInfo(logApp) << "Ready for input";
                SetIcon();
            },
            Qt::SingleShotConnection);
    });
}

App::~App()
{
    if (auto* stage = SceneStage::Current())
        stage->Unload();
}
