#pragma once

#include "media/videos/VideoHandler.h"
#include "platform/sound/AudioSource.h"

/// Plays a sound over muted music a second after its screen appears, unless the quiz tutorial runs or the
/// screen shows a video.
class AudioButton : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AudioSource* audioSource MEMBER audioSource REQUIRED)
    Q_PROPERTY(VideoHandler* videoHandler MEMBER videoHandler)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void Playautomatically();

    AudioSource* audioSource = nullptr;
    QPointer<VideoHandler> videoHandler;

protected:
    void OnEnable() override { StartCoroutine(PlayShortly()); }

private:
    Routine PlayShortly();
};
