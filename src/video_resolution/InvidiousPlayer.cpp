/*
 * Checks its settings, settles on an instance, builds the stream address and hands it to the
 * shared player preparation. PlayVideoAsync adds the start once that succeeds, and OnEnable runs
 * it when the player is set to play on awake.
 */
#include "video_resolution/InvidiousPlayer.h"

#include "foundation/TaskExtensions.h"
#include "video_resolution/InvidiousApi.h"
#include "video_resolution/VideoPlayerExtensions.h"

Task<> InvidiousPlayer::PrepareVideoAsync()
{
    if (itag.isEmpty())
        co_return Error{"Itag: The value cannot be empty."};
    if (videoId.isEmpty())
        co_return Error{"videoId: The value cannot be empty."};
    if (videoId.startsWith("http"))
        co_return Error{"videoId: Please do not provide a link to the video, only the ID."};

    // The custom instance is the starting value, so with automaticInstance off it is used as it
    // stands.
    Result<QString> instance = customInstance;
    if (automaticInstance)
        instance = co_await InvidiousApi::GetDefaultInstanceAsync();
    if (!instance)
        co_return instance.error();
    co_return co_await VideoPlayerExtensions::PrepareAsync(
        videoPlayer, InvidiousApi::GetVideoUrl(videoId, *instance, itag, useProxy));
}

Task<> InvidiousPlayer::PlayVideoAsync()
{
    const auto prepared = co_await PrepareVideoAsync();
    if (prepared)
        videoPlayer->Play();
    co_return prepared;
}

void InvidiousPlayer::OnEnable()
{
    if (videoPlayer->playOnAwake)
        StartCoroutine(TaskExtensions::Observe(PlayVideoAsync()));
}
