#pragma once

#include "platform/Behaviour.h"

/// Loads a scene in the background and holds it back until `activeScene` is set.
class LoadSceneAsync : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sceneToLoad MEMBER sceneToLoad)
    Q_PROPERTY(bool loadAtStart MEMBER loadAtStart)
    Q_PROPERTY(bool activeScene MEMBER m_activeScene NOTIFY activeSceneChanged)

public:
    using Behaviour::Behaviour;

    /// For a component whose `loadAtStart` is off. Call it once.
    Q_INVOKABLE void LoadScene() { StartCoroutine(Load()); }

    QString sceneToLoad;
    bool loadAtStart = true;

signals:
    /// The scene is loaded as far as it can be while it is held back.
    void sceneLoadComplete();
    void activeSceneChanged();

protected:
    /// The loading begins as soon as the component is, without waiting for its scene's first frame.
    void Awake() override;
    void Start() override;

private:
    Routine Load();

    bool m_activeScene = false;
};
