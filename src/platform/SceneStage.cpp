/*
 * Loads QML scenes by name and swaps the one on show. Activate queues Replace, which waits for
 * Prepare, then calls Unload and Create and signals the outcome. ComponentOf keeps one component
 * per name, so Preload and Prepare share the same load. Items given to Keep decide whether Unload
 * deletes the old scene or only shuts it down.
 */
#include "platform/SceneStage.h"

#include "platform/Background.h"
#include "platform/Behaviour.h"
#include "platform/Log.h"

#include <QQmlContext>

namespace {
SceneStage* current = nullptr;
}

SceneStage::SceneStage(QQuickItem* parent) : QQuickItem(parent)
{
    current = this;
}

SceneStage::~SceneStage()
{
    // Stopped first, so that no waiting Replace resumes while the scene is being deleted.
    m_routines.StopAll();
    delete m_scene;
    current = nullptr;
}

SceneStage* SceneStage::Current()
{
    return current;
}

Task<> SceneStage::Prepare(QString name)
{
    if (!scenes.contains(name))
        co_return Error{"There is no scene named " + name};

    const BackgroundWork busy;
    const auto* component = ComponentOf(name);
    // Tested again after each signal, since a status change need not mean that loading is over. A
    // component that is already loaded skips the wait.
    while (component->isLoading())
        (void)co_await WaitForSignal(component, &QQmlComponent::statusChanged);
    if (component->isError())
        co_return Error{component->errorString()};
    co_return {};
}

void SceneStage::Preload(const QString& name)
{
    if (scenes.contains(name))
        ComponentOf(name);
}

void SceneStage::Activate(const QString& name)
{
    QMetaObject::invokeMethod(this, [this, name] { m_routines.Start(Replace(name)); }, Qt::QueuedConnection);
}

void SceneStage::Keep(QQuickItem* item)
{
    // The QObject parent decides who deletes the item, the parent item where it is drawn; both
    // have to leave the scene.
    item->setParent(this);
    item->setParentItem(this);
    item->setZ(1);
    m_keptFromScene << item;
}

void SceneStage::componentComplete()
{
    QQuickItem::componentComplete();
    // With no scenes, value(0) gives an empty name, which Prepare turns down.
    Activate(scenes.value(0));
}

void SceneStage::geometryChange(const QRectF& geometry, const QRectF& previous)
{
    QQuickItem::geometryChange(geometry, previous);
    if (m_scene)
        m_scene->setSize(geometry.size());
}

QQmlComponent* SceneStage::ComponentOf(const QString& name)
{
    // A reference into the hash: a new name inserts a null pointer, which is filled in place
    // below.
    auto*& component = m_components[name];
    if (!component) {
        const QUrl file = qmlContext(this)->resolvedUrl(name + "Scene.qml");
        component = new QQmlComponent(qmlEngine(this), file, QQmlComponent::Asynchronous, this);
    }
    return component;
}

void SceneStage::Unload()
{
    // A kept item that was deleted since has become null and no longer holds the scene back.
    m_keptFromScene.removeAll(nullptr);
    if (std::exchange(m_keptFromScene, {}).isEmpty()) {
        delete m_scene;
        return;
    }
    // A kept item's bindings live in the scene's QML context, so the scene stays, lifeless and unseen.
    for (auto* behaviour : m_scene->findChildren<Behaviour*>())
        behaviour->Shutdown();
    // It remains a child of the stage and is deleted with it at the latest.
    m_scene->setVisible(false);
}

bool SceneStage::Create(const QString& name)
{
    auto* component = ComponentOf(name);
    // Leaves the object unfinished, so that its parents and size are set before completeCreate
    // runs its completion handlers.
    QObject* made = component->beginCreate(qmlEngine(this)->rootContext());
    auto* scene = qobject_cast<QQuickItem*>(made);
    if (scene) {
        scene->setParent(this);
        scene->setParentItem(this);
        scene->setSize(size());
    }
    // Also needed for an object that is not an item, since each creation begun has to be
    // completed.
    if (made)
        component->completeCreate();
    if (!scene || component->isError()) {
        QStringList errors;
        for (const auto& error : component->errors())
            errors << QString("line %1: %2").arg(error.line()).arg(error.description());
        qCCritical(logPlatform).noquote() << "The scene" << name << "could not be made:" << errors.join("; ");
        delete made;
        return false;
    }
    m_scene = scene;
    return true;
}

// A failure in Prepare leaves the old scene untouched and emits nothing. One in Create comes after
// Unload: going from "Menu" to a scene that cannot be made creates "Menu" anew.
Routine SceneStage::Replace(QString name)
{
    if (const auto prepared = co_await Prepare(name); !prepared) {
        qCCritical(logPlatform) << prepared.error();
        co_return;
    }

    // The old scene goes first, so that the new one's services find their places free.
    const QString previous = m_activeScene;
    Unload();
    if (Create(name))
        m_activeScene = name;
    // Rather than an empty screen, the scene before comes back, as it does when it is asked for again.
    else if (!previous.isEmpty() && previous != name && Create(previous))
        m_activeScene = previous;
    else
        m_activeScene.clear();
    emit sceneLoaded();
}
