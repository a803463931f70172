/*
 * Lets the first live behaviour of a type initialise once, and has later ones remove themselves.
 */
#include "foundation/SingleBehaviour.h"

#include "platform/SceneStage.h"

void SingleBehaviour::Init()
{
    // Set before `InternalAwake`, so that asking for the instance from inside it does not run it
    // again.
    if (std::exchange(m_isInitialized, true))
        return;
    if (dontDestroyOnLoad && Item() && SceneStage::Current())
        SceneStage::Current()->Keep(Item());
    InternalAwake();
}

void SingleBehaviour::Awake()
{
    if (Oldest(m_type) == this)
        Init();
    else if (Item())
        Destroy(Item());
    else
        Shutdown();
}

void SingleBehaviour::OnDestroy()
{
    if (m_isInitialized)
        InternalOnDestroy();
}

SingleBehaviour* SingleBehaviour::Oldest(const QMetaObject& type)
{
    for (auto* behaviour : All()) {
        if (type.cast(behaviour) && behaviour->IsAlive())
            return static_cast<SingleBehaviour*>(behaviour);
    }
    return nullptr;
}
