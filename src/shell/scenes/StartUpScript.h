#pragma once

#include "platform/Behaviour.h"

/// The plain start: logs whether this is the first launch and goes straight to "Menu".
class StartUpScript : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Behaviour::Behaviour;

protected:
    void Start() override;
};
