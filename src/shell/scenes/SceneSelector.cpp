/*
 * Runs one scene change at a time as a single routine: cover, prepare, activate, uncover. Success
 * and failure share the uncovering, so the overlay is hidden again in both cases.
 */
#include "shell/scenes/SceneSelector.h"

#include "foundation/ServiceLocator.h"
#include "platform/SceneStage.h"
#include "shell/Log.h"

namespace {
constexpr double transitionSeconds = 1;
}

void SceneSelector::LoadScene(const QString& name)
{
    if (!IsChanging())
        m_change = StartCoroutine(Change(name));
}

QString SceneSelector::GetCurrentSceneName() const
{
    return SceneStage::Current()->ActiveScene();
}

int SceneSelector::GetCurrentSceneIndex() const
{
    return SceneStage::Current()->ActiveSceneIndex();
}

void SceneSelector::Awake()
{
    // The first selector stays registered; a later one destroys its own item instead of replacing
    // it.
    if (ServiceLocator::Exists<SceneSelector>())
        Destroy(core);
    else
        ServiceLocator::AddService<SceneSelector>(this);
}

// The name is a copy, since the routine goes on after LoadScene has returned.
Routine SceneSelector::Change(QString name)
{
    if (blur)
        blur->SetIntensity(0);
    exitTransition->setVisible(true);
    emit transitionTriggered(loadingPanel ? "all" : "enter");
    if (blur)
        co_await blur->LerpBlur(Blur::full);
    co_await WaitForSeconds(transitionSeconds);

    if (loadingPanel)
        loadingPanel->SetActive(true);
    auto* stage = SceneStage::Current();
    const auto prepared = co_await stage->Prepare(name);
    bool loaded = false;
    if (prepared) {
        stage->Activate(name);
        (void)co_await WaitForSignal(stage, &SceneStage::sceneLoaded);
        // The signal alone does not prove success: the active scene must also bear the requested
        // name.
        loaded = stage->ActiveScene() == name;
        if (!loaded)
            qCCritical(logShell).noquote()
                << "The scene" << name << "could not be loaded: it failed as it was made";
    } else {
        qCCritical(logShell).noquote() << "The scene" << name << "could not be loaded:" << prepared.error();
    }

    if (loadingPanel)
        loadingPanel->Show(false);
    else
        emit transitionTriggered("exit");
    if (blur)
        blur->Hide();
    co_await WaitForSeconds(transitionSeconds);
    exitTransition->setVisible(false);
    // Reported last, when the overlay is already hidden, so that listeners act on a visible
    // screen.
    if (!loaded)
        emit sceneLoadFailed(name);
}
