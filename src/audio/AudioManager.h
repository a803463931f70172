/*
 * Declares the holder of the three volumes, with a getter, a setter and a signal for each. The
 * setters share `Set`, and so one range check. `AudioStrategy` reaches a channel through pointers
 * to its getter and signal, so the two must keep their signatures.
 */
#pragma once

#include "platform/Behaviour.h"

/// The scene's volume service: one linear volume, 0 to 1, for each of effects, music and voices.
/// Writing a volume outside that range does nothing, and only `saveAll` keeps them for the next scene.
class AudioManager : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double effectVolume READ EffectVolume WRITE SetEffectVolume NOTIFY effectVolumeChanged)
    Q_PROPERTY(double musicVolume READ MusicVolume WRITE SetMusicVolume NOTIFY musicVolumeChanged)
    Q_PROPERTY(double voiceVolume READ VoiceVolume WRITE SetVoiceVolume NOTIFY voiceVolumeChanged)

public:
    // Stored volumes are found by these exact texts, so a corrected spelling would lose them.
    static constexpr auto EFFECT_VOLUM_KEY = "EFFECT_VOLUM_KEY";
    static constexpr auto MUSIC_VOLUM_KEY = "MUSIC_VOLUM_KEY";
    static constexpr auto VOICE_VOLUM_KEY = "VOICE_VOLUM_KEY";
    static constexpr double defaultVolume = 0.5;

    using Behaviour::Behaviour;

    double EffectVolume() const { return m_effectVolume; }
    double MusicVolume() const { return m_musicVolume; }
    double VoiceVolume() const { return m_voiceVolume; }
    // The signal follows every accepted write, even one that sets 0.5 over 0.5.
    void SetEffectVolume(double volume) { Set(m_effectVolume, volume, &AudioManager::effectVolumeChanged); }
    void SetMusicVolume(double volume) { Set(m_musicVolume, volume, &AudioManager::musicVolumeChanged); }
    void SetVoiceVolume(double volume) { Set(m_voiceVolume, volume, &AudioManager::voiceVolumeChanged); }

    Q_INVOKABLE void saveAll() const;
    // Replaces volumes that were changed but not saved.
    Q_INVOKABLE void loadAll();

signals:
    void effectVolumeChanged();
    void musicVolumeChanged();
    void voiceVolumeChanged();

protected:
    void Awake() override;

private:
    // `changed` must be the signal of the same `channel`, or listeners of another one are told.
    void Set(double& channel, double volume, void (AudioManager::*changed)());

    double m_effectVolume = defaultVolume;
    double m_musicVolume = defaultVolume;
    double m_voiceVolume = defaultVolume;
};
