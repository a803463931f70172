#pragma once

#include "shell/tutorials/Tutorial.h"

/// Starts its tutorial each time its item shows, if the tutorial is still to be done.
class CheckTutorialAutoLaunch : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tutorial* tutorial MEMBER tutorial REQUIRED)

public:
    using Behaviour::Behaviour;

    Tutorial* tutorial = nullptr;

protected:
    void OnEnable() override
    {
        if (tutorial && !tutorial->IsRunning())
            tutorial->StartTutorial();
    }
};
