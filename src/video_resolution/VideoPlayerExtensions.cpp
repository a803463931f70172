/*
 * Turns the player's prepare signals into an awaitable task, and builds resolving and playing a
 * link on top of it.
 */
#include "video_resolution/VideoPlayerExtensions.h"

#include "video_resolution/VideoSitePlayer.h"

Task<> VideoPlayerExtensions::PrepareAsync(VideoPlayer* videoPlayer)
{
    if (!videoPlayer)
        co_return Error::Cancelled();
    if (videoPlayer->IsPrepared())
        co_return {};

    const Promise<> outcome;
    // A local of the coroutine, so both connections go when its frame does, and a later event of
    // the player cannot reach a finished wait.
    const QObject listener;
    QObject::connect(videoPlayer, &VideoPlayer::prepareCompleted, &listener,
                     [outcome] { outcome.Finish({}); });
    QObject::connect(videoPlayer, &VideoPlayer::errorReceived, &listener,
                     [outcome](const Error& error) { outcome.Finish(error); });
    // Called after connecting, so that a signal emitted during the call is still heard.
    videoPlayer->Prepare();
    co_return co_await outcome.GetTask();
}

Task<> VideoPlayerExtensions::PrepareAsync(VideoPlayer* videoPlayer, const QString& url)
{
    // A null player falls through to the overload above, which ends the task as cancelled.
    if (videoPlayer)
        videoPlayer->SetUrl(url);
    return PrepareAsync(videoPlayer);
}

Task<> VideoPlayerExtensions::PlayYoutubeVideoAsync(QPointer<VideoPlayer> videoPlayer, QString youtubeUrl)
{
    const auto media = co_await VideoSitePlayer::GetRawVideoUrlAsync(youtubeUrl);
    if (!media)
        co_return media.error();
    const auto prepared = co_await PrepareAsync(videoPlayer, *media);
    if (prepared)
        videoPlayer->Play();
    co_return prepared;
}
