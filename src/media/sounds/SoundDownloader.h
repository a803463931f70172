#pragma once

#include "media/AMediaLoader.h"
#include "platform/sound/AudioSource.h"
#include "ui/LoadingBar.h"

/// Loads the sound that content names by a typed audio URL into an audio source. It never starts it.
class SoundDownloader : public AMediaLoader
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AudioSource* audioSource MEMBER audioSource)
    Q_PROPERTY(bool allowCache MEMBER allowCache)
    Q_PROPERTY(LoadingBar* loadingBar MEMBER loadingBar)

public:
    using AMediaLoader::AMediaLoader;

    /// Drops the clip and loads this one; an empty URL changes nothing. A cached clip is set at once and is
    /// loaded again all the same.
    Q_INVOKABLE void SetAudio(const QString& typedUrl);
    /// Sets a clip that the caller has, in place of any download.
    void SetAudio(const AudioClip& clip);
    /// Frees the clip, and drops its download.
    Q_INVOKABLE void RemoveAudio() { SetAudio(AudioClip()); }
    Q_INVOKABLE void ClearCache() { m_cache.clear(); }

    AudioClip CurrentClip() const { return audioSource->Clip(); }

    AudioSource* audioSource = nullptr;
    /// Keeps the first clip of every URL until `ClearCache`.
    bool allowCache = false;
    QPointer<LoadingBar> loadingBar;

protected:
    void FollowURL() override { URL().isEmpty() ? RemoveAudio() : SetAudio(URL()); }

private:
    Routine Download(QString typedUrl);

    QHash<QString, AudioClip> m_cache;
};
