#pragma once

#include "platform/sound/AudioSource.h"

/// A tool's music and effects. While a tool is open its music takes the place of the scene's; the scene's
/// comes back when the last open tool closes, whichever opened first.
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
    /// The scene's music, if the tools silenced it: one that was already muted stays so.
    static inline QPointer<AudioSource> s_silencedMusic;
    static inline int s_openTools = 0;
    bool m_open = false;
};
