/*
 * Plays a tool's sounds at the stored volumes, and counts open tools in a static shared by all
 * instances, so that the scene's music is muted by the first and restored by the last.
 */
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

    // Going from one tool to the other, the next may open before the last has closed.
    if (std::exchange(m_open, true) || s_openTools++ > 0)
        return;
    const MusicManager* scene = MusicManager::Instance();
    if (scene && !scene->backgroundMusic->IsMuted()) {
        s_silencedMusic = scene->backgroundMusic;
        s_silencedMusic->SetMute(true);
    }
}

void AudioSources::OnDisable()
{
    if (!std::exchange(m_open, false) || --s_openTools > 0)
        return;
    if (const auto music = std::exchange(s_silencedMusic, nullptr))
        music->SetMute(false);
}
