#pragma once

#include "platform/sound/AudioSource.h"

/// A tool's music and effects. While the tool is open its music takes the place of the scene's.
class AudioSources : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AudioSource* musicAudioSource MEMBER musicAudioSource)
    Q_PROPERTY(AudioSource* sfxAudioSource MEMBER sfxAudioSource)

public:
    static constexpr auto musicAudioSourceVolumeKey = "MusicAudioSourceMute";
    static constexpr auto sfxAudioSourceVolumeKey = "SFXAudioSourceMute";

    using Behaviour::Behaviour;

    Q_INVOKABLE void ToggleMusic() { musicAudioSource->SetMute(!musicAudioSource->IsMuted()); }
    /// Plays one of resources/sounds; nothing for an empty name.
    void PlaySFXClip(const QString& clip, bool stopCurrentClip = false);

    AudioSource* musicAudioSource = nullptr;
    AudioSource* sfxAudioSource = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    QPointer<AudioSource> m_silencedMusic;
};
