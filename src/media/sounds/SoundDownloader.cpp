/*
 * Loads a typed URL in two stages: a cached clip goes to the source at once, then the downloaded
 * one replaces it. The cache keeps the first clip of a URL and not the fresh one, so later
 * requests begin with that first clip again.
 */
#include "media/sounds/SoundDownloader.h"

#include "media/OptionalLoadingBar.h"
#include "media/sounds/SoundDownload.h"
#include "media/sounds/TypedAudioUrl.h"

void SoundDownloader::SetAudio(const QString& typedUrl)
{
    if (typedUrl.isEmpty())
        return;
    // This must precede Request, since it abandons the running download.
    RemoveAudio();
    if (allowCache)
        audioSource->SetClip(m_cache.value(typedUrl));
    Request(Download(typedUrl));
}

void SoundDownloader::SetAudio(const AudioClip& clip)
{
    Abandon();
    audioSource->SetClip(clip);
}

Routine SoundDownloader::Download(QString typedUrl)
{
    const OptionalLoadingBar bar(loadingBar);
    const auto url = TypedAudioUrl::DownloadUrlOf(typedUrl);
    if (!url)
        co_return Fail(url.error().message);

    bar.SetValue(70);
    if (const auto clip = co_await DownloadSound(*url)) {
        if (allowCache && !m_cache.contains(typedUrl))
            m_cache.insert(typedUrl, *clip);
        audioSource->SetClip(*clip);
        bar.SetValue(90);
    } else {
        Fail(clip.error().message);
    }
    // The bar is brought to 100 after a failed download as well.
    bar.SetValue(99);
    bar.SetValue(100);
}
