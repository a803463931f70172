#pragma once

#include "platform/sound/AudioClip.h"

#include <atomic>

/// One playing of a clip. The main thread steers it and the sound thread follows.
struct Voice {
    const AudioClip clip;
    const double startTime;
    std::atomic<float> gain;
    std::atomic<bool> loop;
    std::atomic<bool> stopped = false;
};

/// Where voices go to be heard. Nothing comes back: sources keep time by the clock, so the app behaves the
/// same with or without a loudspeaker.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;
    /// The device's loudspeaker, unless another output was provided.
    static SoundOutput& Get();

    /// This base drops the voice.
    virtual void Play(std::shared_ptr<const Voice>) {}
};
