#pragma once

#include "platform/Behaviour.h"
#include "platform/SceneStage.h"

/// Keeps its item across scene changes. What stands beside the stage in Main.qml needs none.
class DontDestroy : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Behaviour::Behaviour;

protected:
    void Awake() override { SceneStage::Current()->Keep(Item()); }
};
