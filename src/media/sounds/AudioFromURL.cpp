/*
 * Empties the source at a URL change before it requests the new sound, so a failed download leaves
 * silence and not the previous item's sound.
 */
#include "media/sounds/AudioFromURL.h"

#include "media/sounds/SoundDownload.h"

void AudioFromURL::FollowURL()
{
    Abandon();
    audioSource->SetClip({});
    if (!URL().isEmpty())
        Request(Download());
}

Routine AudioFromURL::Download()
{
    const auto clip = co_await DownloadSound(URL());
    if (!clip)
        co_return Fail("Impossible to download audio: " + clip.error().message);
    audioSource->SetClip(*clip);
}
