/*
 * Waits a second after being enabled and only then checks the tutorial flag and the video, so a
 * video opened during the wait still holds the sound back.
 */
#include "media/sounds/AudioButton.h"

#include "audio/MusicManager.h"
#include "media/Log.h"
#include "media/sounds/AutoPlay.h"

void AudioButton::Playautomatically()
{
    if (AutoPlay::Get().isTutorialOn || (videoHandler && videoHandler->IsActive()))
        return;
    qCInfo(logMedia) << "video handler is False";
    if (auto* music = MusicManager::Instance())
        music->PlaySoundMuteMusic(audioSource);
}

Routine AudioButton::PlayShortly()
{
    co_await WaitForSeconds(1);
    Playautomatically();
}
