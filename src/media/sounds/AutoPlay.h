#pragma once

#include "platform/Platform.h"

/// What keeps sounds from starting by themselves. It lasts for the run, across scenes.
struct AutoPlay {
    static AutoPlay& Get() { return Platform::Get().Service<AutoPlay>(); }

    /// The quiz tutorial sets this while its demo runs.
    bool isTutorialOn = false;
};
