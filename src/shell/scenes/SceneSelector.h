#pragma once

#include "ui/effects/Blur.h"
#include "ui/effects/FadeEffect.h"

/// The service that changes scenes: it covers the screen, loads the next scene, and uncovers it.
class SceneSelector : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* core MEMBER core REQUIRED)
    Q_PROPERTY(QQuickItem* exitTransition MEMBER exitTransition REQUIRED)
    Q_PROPERTY(Blur* blur MEMBER blur)
    Q_PROPERTY(FadeEffect* loadingPanel MEMBER loadingPanel)

public:
    using Behaviour::Behaviour;

    /// Starts the change and returns at once. Ignored while another is under way.
    Q_INVOKABLE void LoadScene(const QString& name);
    Q_INVOKABLE QString GetCurrentSceneName() const;
    Q_INVOKABLE int GetCurrentSceneIndex() const;
    bool IsChanging() const { return m_change.IsRunning(); }

    /// The kept item that carries this component; destroyed when a selector exists already.
    QQuickItem* core = nullptr;
    /// The overlay, hidden between changes.
    QQuickItem* exitTransition = nullptr;
    Blur* blur = nullptr;
    FadeEffect* loadingPanel = nullptr;

signals:
    /// The animation that the overlay is to play: "all" with a loading panel, else "enter" and later "exit".
    void transitionTriggered(const QString& trigger);
    /// The scene could not be loaded: the screen is uncovered on the scene that asked for it, which goes on.
    void sceneLoadFailed(const QString& name);

protected:
    void Awake() override;

private:
    Routine Change(QString name);

    RoutineHandle m_change;
};
