/*
 * Keeps the three volumes and moves them to and from the settings. `loadAll` goes through the
 * setters, so a stored value meets the same range check as any other and listeners hear of it.
 */
#include "audio/AudioManager.h"

#include "foundation/ServiceLocator.h"
#include "platform/Settings.h"

void AudioManager::saveAll() const
{
    auto& settings = Settings::Get();
    settings.SetFloat(MUSIC_VOLUM_KEY, m_musicVolume);
    settings.SetFloat(EFFECT_VOLUM_KEY, m_effectVolume);
    settings.SetFloat(VOICE_VOLUM_KEY, m_voiceVolume);
}

void AudioManager::loadAll()
{
    const auto& settings = Settings::Get();
    SetEffectVolume(settings.GetFloat(EFFECT_VOLUM_KEY, defaultVolume));
    SetMusicVolume(settings.GetFloat(MUSIC_VOLUM_KEY, defaultVolume));
    SetVoiceVolume(settings.GetFloat(VOICE_VOLUM_KEY, defaultVolume));
}

void AudioManager::Awake()
{
    ServiceLocator::AddService<AudioManager>(this);
    loadAll();
}

// NaN fails both comparisons and is dropped like 1.2 or -0.1.
void AudioManager::Set(double& channel, double volume, void (AudioManager::*changed)())
{
    if (volume >= 0 && volume <= 1) {
        channel = volume;
        emit(this->*changed)();
    }
}
