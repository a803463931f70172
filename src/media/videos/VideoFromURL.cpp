/*
 * Keeps the player in step with the link and with whether the widget is active. Loads go through
 * `Reload`, which drops the running one and empties the player before `Load` prepares the new
 * address and then plays or pauses. The player's signals drive the still picture, the seeking flag
 * and failures.
 */
#include "media/videos/VideoFromURL.h"

#include "media/FitVertically.h"
#include "media/Log.h"
#include "video_resolution/VideoPlayerExtensions.h"
#include "video_resolution/VideoSettings.h"
#include "video_resolution/VideoSite.h"

void VideoFromURL::FollowURL()
{
    // Stores the new link and compares the old one in one step: "a" set twice reloads once.
    if (std::exchange(m_followed, URL()) != URL())
        Reload(false);
}

void VideoFromURL::PlayVideo()
{
    // `Load` calls back here only once the player is prepared, so this does not go round in
    // circles.
    if (!videoPlayer->IsPrepared())
        return Reload(true);
    videoPlayer->Play();
    Assign(m_stillShown, false, &VideoFromURL::changed);
}

void VideoFromURL::ResetVideo()
{
    videoPlayer->Stop();
    Assign(m_stillShown, true, &VideoFromURL::changed);
}

void VideoFromURL::SkipToPct(float pct)
{
    // Set before the seek starts, so that even a seek that completes at once clears it.
    Assign(m_seeking, true, &VideoFromURL::changed);
    // `pct` is a share, not a percentage: 0.7 of a length of 10 is 7.
    videoPlayer->SetTime(float(videoPlayer->Length()) * pct);
}

float VideoFromURL::Margin() const
{
    return videoPlayer ? FitVerticallyMargin(m_area, videoPlayer->Size()) : 0;
}

void VideoFromURL::Awake()
{
    AMediaLoader::Awake();
    connect(videoPlayer, &VideoPlayer::finished, this, &VideoFromURL::ResetVideo);
    connect(videoPlayer, &VideoPlayer::seekCompleted, this,
            [this] { Assign(m_seeking, false, &VideoFromURL::changed); });
    connect(videoPlayer, &VideoPlayer::stateChanged, this, [this] {
        if (!videoPlayer->IsPrepared()) {
            m_stillShown = true;
            m_seeking = false;
        }
        emit changed();
    });
    connect(videoPlayer, &VideoPlayer::errorReceived, this, [this](const Error& error) {
        if (!error.IsCancelled())
            Fail(error.message);
    });
}

// A hidden player lets go of its video.
void VideoFromURL::OnEnable()
{
    if (!IsLoading())
        Reload(false);
}

void VideoFromURL::OnDisable()
{
    Abandon();
    videoPlayer->SetUrl({});
}

void VideoFromURL::Reload(bool thenPlay)
{
    // The old routine has to go first, or it could still act on the emptied player.
    Abandon();
    videoPlayer->SetUrl({});
    if (!URL().isEmpty() && IsActive())
        Request(Load(thenPlay));
}

Routine VideoFromURL::Load(bool thenPlay)
{
    QString address = URL();
    if (VideoSite::IsYoutubeVideo(URL())) {
        const auto id = VideoSite::GetYoutubeVideoID(URL());
        if (!id)
            co_return Fail(id.error().message);
        if (const auto server = VideoSettings::Get().CheckServer(); !server)
            co_return Fail(server.error().message);
        address = VideoSite::DirectStream(*id);
        qCInfo(logMedia).noquote() << address;
    }
    // The `errorReceived` connection reports the failure, so the routine just ends.
    if (!co_await VideoPlayerExtensions::PrepareAsync(videoPlayer, address))
        co_return;
    if (thenPlay)
        PlayVideo();
    else
        videoPlayer->Pause();
}
