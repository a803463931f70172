#pragma once

#include "media/AMediaLoader.h"
#include "platform/sound/AudioSource.h"

/// The sound of a news item, named by a plain URL. `AudioFromURLView` gives it its buttons.
class AudioFromURL : public AMediaLoader
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AudioSource* audioSource MEMBER audioSource)

public:
    using AMediaLoader::AMediaLoader;

    Q_INVOKABLE void PlayAudio() { audioSource->Play(); }
    Q_INVOKABLE void PauseAudio() { audioSource->Pause(); }
    Q_INVOKABLE void ResetAudio() { audioSource->Stop(); }

    AudioSource* audioSource = nullptr;

protected:
    void FollowURL() override;

private:
    Routine Download();
};
