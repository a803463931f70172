#pragma once

#include "media/AMediaLoader.h"
#include "platform/sound/AudioSource.h"

/// Loads an MP3 by its plain URL, and plays or stops it on request.
class AudioStreaming : public AMediaLoader
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AudioSource* audioSource MEMBER audioSource REQUIRED)

public:
    using AMediaLoader::AMediaLoader;

    Q_INVOKABLE void SetAudio(const QString& url) { SetURL(url); }
    /// From the start. Like `Stop` and `RemoveAudio`, it leaves the source alone until a sound is loaded.
    Q_INVOKABLE void Play();
    Q_INVOKABLE void Stop();
    Q_INVOKABLE void RemoveAudio();

    QPointer<AudioSource> audioSource;

protected:
    void FollowURL() override;
    void OnDisable() override;

private:
    Routine Download(QString url);

    AudioClip m_clip;
};
