#include "drawing/common/AudioSources.h"

#include "audio/MusicManager.h"
#include "platform/Settings.h"

void AudioSources::PlaySFXClip(const QString& clip, bool stopCurrentClip)
{
    if (clip.isEmpty())
        return;
    if (stopCurrentClip)
        sfxAudioSource->Stop();
    sfxAudioSource->PlayOneShot("sounds/" + clip);
}

void AudioSources::OnEnable()
{
    const Settings& settings = Settings::Get();
    musicAudioSource->SetVolume(settings.GetFloat(musicAudioSourceVolumeKey, musicAudioSource->Volume()));
    sfxAudioSource->SetVolume(settings.GetFloat(sfxAudioSourceVolumeKey, sfxAudioSource->Volume()));

    const MusicManager* scene = MusicManager::Instance();
    if (scene && !scene->backgroundMusic->IsMuted()) {
        m_silencedMusic = scene->backgroundMusic;
        m_silencedMusic->SetMute(true);
    }
}

void AudioSources::OnDisable()
{
    if (const auto music = std::exchange(m_silencedMusic, nullptr))
        music->SetMute(false);
}
