#pragma once

#include "platform/Routine.h"

#include <QHash>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

/// The item that holds the one active scene. It shows the first of its scenes by itself.
class SceneStage : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList scenes MEMBER scenes REQUIRED)
    Q_PROPERTY(QString activeScene READ ActiveScene NOTIFY sceneLoaded)

public:
    explicit SceneStage(QQuickItem* parent = nullptr);
    ~SceneStage() override;

    /// Null in a window without scenes.
    static SceneStage* Current();

    QString ActiveScene() const { return m_activeScene; }
    int ActiveSceneIndex() const { return int(scenes.indexOf(m_activeScene)); }

    /// Loads a scene in the background, as far as it can be without running any of it.
    Task<> Prepare(QString name);
    /// Begins that loading now, for a scene that will be prepared later.
    void Preload(const QString& name);
    /// Replaces the active scene, once the caller, which may belong to it, has returned.
    void Activate(const QString& name);
    /// Takes an item out of its scene, so that it outlives it. It stays above the scenes.
    void Keep(QQuickItem* item);
    /// Ends the active scene. Call it before deleting the window: a scene that goes with its window keeps its
    /// bindings running while its objects disappear.
    void Unload();

    /// The scene "Menu" is the file MenuScene.qml, beside the file that declares the stage.
    QStringList scenes;

signals:
    /// A scene is active: the one asked for or, where that one could not be made, the one before it.
    void sceneLoaded();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& geometry, const QRectF& previous) override;

private:
    QQmlComponent* ComponentOf(const QString& name);
    bool Create(const QString& name);
    Routine Replace(QString name);

    QHash<QString, QQmlComponent*> m_components;
    QPointer<QQuickItem> m_scene;
    QList<QPointer<QQuickItem>> m_keptFromScene;
    QString m_activeScene;
    RoutineScope m_routines;
};
