#pragma once

#include "foundation/Extension.h"
#include "platform/Behaviour.h"
#include "platform/SceneStage.h"

namespace Zult::SketchAndTint::Logic {

/// Makes its scene a title card: after `sleepTime` seconds the scene `nextSceneName`, if any, replaces it.
class Logo : public Behaviour
{
    Q_OBJECT
    Q_PROPERTY(double sleepTime MEMBER sleepTime)
    Q_PROPERTY(QString nextSceneName MEMBER nextSceneName)

public:
    using Behaviour::Behaviour;

    double sleepTime = 5;
    QString nextSceneName;

protected:
    void Start() override
    {
        Extension::StartDelayedCoroutine(this, sleepTime, [this] {
            if (SceneStage* stage = SceneStage::Current(); stage && !nextSceneName.isEmpty())
                stage->Activate(nextSceneName);
        });
    }
};

} // namespace Zult::SketchAndTint::Logic
