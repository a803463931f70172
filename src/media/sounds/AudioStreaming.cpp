/*
 * Keeps the loaded clip in m_clip, which also tells whether a sound is loaded: while it is empty,
 * Play and Stop return without touching the source.
 */
#include "media/sounds/AudioStreaming.h"

#include "media/sounds/SoundDownload.h"

void AudioStreaming::FollowURL()
{
    RemoveAudio();
    if (!URL().isEmpty())
        Request(Download(URL()));
}

void AudioStreaming::Play()
{
    if (!m_clip)
        return;
    audioSource->Stop();
    audioSource->SetClip(m_clip);
    audioSource->Play();
}

void AudioStreaming::Stop()
{
    if (m_clip && audioSource)
        audioSource->Stop();
}

void AudioStreaming::RemoveAudio()
{
    Abandon();
    // The exchange empties m_clip and reports whether it held a sound, so a second call leaves the
    // source alone.
    if (std::exchange(m_clip, {}))
        audioSource->SetClip({});
}

void AudioStreaming::OnDisable()
{
    AMediaLoader::OnDisable();
    Stop();
}

Routine AudioStreaming::Download(QString url)
{
    const auto clip = co_await DownloadSound(url);
    if (!clip)
        co_return Fail(clip.error().message);
    m_clip = *clip;
    audioSource->SetClip(m_clip);
}
