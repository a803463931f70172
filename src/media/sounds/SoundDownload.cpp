/*
 * Fetches the bytes and decodes them as a background job, so the awaiting routine is not blocked
 * by decoding; a failed request returns its error before that.
 */
#include "media/sounds/SoundDownload.h"

#include "platform/Background.h"
#include "platform/Http.h"

Task<AudioClip> DownloadSound(QString url)
{
    const auto response = co_await Http::Get(url);
    if (!response)
        co_return response.error();
    co_return co_await RunInBackground<AudioClip>(
        [data = response->body] { return AudioClip::FromData(data); });
}
