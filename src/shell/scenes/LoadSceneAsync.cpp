/*
 * Preloads the scene on Awake, prepares it from Start or LoadScene, then activates it once the
 * flag allows.
 */
#include "shell/scenes/LoadSceneAsync.h"

#include "platform/SceneStage.h"
#include "shell/Log.h"

void LoadSceneAsync::Awake()
{
    if (loadAtStart && !sceneToLoad.isEmpty())
        SceneStage::Current()->Preload(sceneToLoad);
}

void LoadSceneAsync::Start()
{
    if (sceneToLoad.isEmpty())
        qCWarning(logShell) << "Scene name not set!";
    else if (loadAtStart)
        LoadScene();
}

Routine LoadSceneAsync::Load()
{
    if (const auto prepared = co_await SceneStage::Current()->Prepare(sceneToLoad); !prepared) {
        qCCritical(logShell) << prepared.error();
        co_return;
    }
    emit sceneLoadComplete();
    // The signal also comes when the flag is cleared, hence the loop; a flag set beforehand skips
    // the wait.
    while (!m_activeScene)
        (void)co_await WaitForSignal(this, &LoadSceneAsync::activeSceneChanged);
    SceneStage::Current()->Activate(sceneToLoad);
}
