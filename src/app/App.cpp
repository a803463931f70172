#include "app/App.h"

#include "app/Log.h"
#include "localisation/LanguageManager.h"
#include "platform/QmlRuntime.h"
#include "platform/SceneStage.h"

#include <QIcon>
#include <QQmlComponent>

App::App() : m_engine(QmlRuntime::MakeEngine())
{
    LanguageManager::Get();

    QQmlComponent main(m_engine.get(), QUrl("qrc:/qt/qml/Pavira/App/Main.qml"));
    m_window.reset(qobject_cast<QQuickWindow*>(main.create()));
    if (m_window)
        m_window->setIcon(QIcon(":/img/app-icon.svg"));
    else
        qCCritical(logApp).noquote() << main.errorString();
}

App::~App()
{
    if (auto* stage = SceneStage::Current())
        stage->Unload();
}
