/*
 * Lets audio sources follow a channel without knowing which one. Each subclass only hands a getter
 * and a signal of `AudioManager` to the base, which does the rest. The service is looked up in
 * `Awake`, so whoever may come earlier calls `EnsureAwake` first, as `CustomAudioSource` does.
 */
#pragma once

#include "audio/AudioManager.h"
#include "platform/sound/AudioSource.h"

/// Ties audio sources to one of the volume service's three channels.
class AudioStrategy : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Choose the strategy of a channel")

public:
    /// Gives the source the channel's volume.
    void Listen(AudioSource& audioSource) const;
    /// Runs `action` each time the channel's volume is set, for as long as `listener` lives.
    QMetaObject::Connection EventConnecting(const QObject* listener, std::function<void()> action) const;
    // Also takes the empty connection, for which it does nothing.
    void EventDisconnecting(const QMetaObject::Connection& connection) const { disconnect(connection); }

protected:
    using Volume = double (AudioManager::*)() const;
    using VolumeChanged = void (AudioManager::*)();

    // Both pointers must belong to the same channel, or a source would react to one and take the
    // volume of another.
    AudioStrategy(Volume volume, VolumeChanged changed, QObject* parent)
        : Behaviour(parent), m_volume(volume), m_changed(changed)
    {
    }

    void Awake() override;

private:
    // Turns null when the service is destroyed, so a strategy that outlives it does no harm.
    QPointer<AudioManager> m_audioManager;
    Volume m_volume;
    VolumeChanged m_changed;
};

// Unlike its base, it can be created in QML.
class EffectAudioStrategy : public AudioStrategy
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit EffectAudioStrategy(QObject* parent = nullptr)
        : AudioStrategy(&AudioManager::EffectVolume, &AudioManager::effectVolumeChanged, parent)
    {
    }
};

class MusicAudioStrategy : public AudioStrategy
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit MusicAudioStrategy(QObject* parent = nullptr)
        : AudioStrategy(&AudioManager::MusicVolume, &AudioManager::musicVolumeChanged, parent)
    {
    }
};

class VoiceAudioStrategy : public AudioStrategy
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit VoiceAudioStrategy(QObject* parent = nullptr)
        : AudioStrategy(&AudioManager::VoiceVolume, &AudioManager::voiceVolumeChanged, parent)
    {
    }
};
