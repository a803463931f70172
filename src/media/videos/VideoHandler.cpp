/*
 * Takes a video through its stages, from an address to a first frame or thumbnail, then to playing
 * and back to rest. `SetURL` and `OnEnable` start `GetThumbnail`, and `PlayVideo` starts `Play`;
 * starting over stops the routine before it. Endings go through `Rest`, which gives the music
 * back, hides the strip and sets the stage.
 */
#include "media/videos/VideoHandler.h"

#include "audio/MusicManager.h"
#include "media/Log.h"
#include "media/pictures/PictureDownload.h"
#include "media/web/WebViewVideos.h"
#include "video_resolution/VideoPlayerExtensions.h"
#include "video_resolution/VideoSite.h"

void VideoHandler::SetURL(const QString& videoUrl)
{
    // Before `Awake` the address is only kept; `Awake` then sets it again in full.
    if (!m_ready) {
        m_url = videoUrl;
        return;
    }
    StopAllCoroutines();
    Rest(Empty);
    videoPlayer->SetUrl({});
    m_url.clear();
    m_youtubeId.reset();
    m_thumbnail = {};
    m_thumbnailMissing = false;
    emit thumbnailChanged();

    if (VideoSite::IsYoutubeVideo(videoUrl)) {
        const auto id = VideoSite::GetYoutubeVideoID(videoUrl);
        // `m_url` is still empty here, so showing the widget again does not retry a link without
        // an id.
        if (!id)
            return Fail(id.error());
        m_youtubeId = *id;
    }
    m_url = m_youtubeId ? VideoSite::EmbedLink(*m_youtubeId) : videoUrl;
    m_requestThumbnail = true;
    if (IsActive())
        OnEnable();
}

void VideoHandler::PlayVideo()
{
    StopAllCoroutines();
    StartCoroutine(Play());
}

void VideoHandler::ShowScrubControls(bool show)
{
    if (scrubControls)
        scrubControls->SetActive(show);
}

void VideoHandler::MuteMixer()
{
    m_mutesMusic = true;
    if (auto* music = MusicManager::Instance())
        music->MuteMusicMixer();
}

void VideoHandler::UnmuteMixer()
{
    m_mutesMusic = false;
    if (auto* music = MusicManager::Instance())
        music->UnmuteMusicMixer();
}

void VideoHandler::Awake()
{
    connect(videoPlayer, &VideoPlayer::finished, this, &VideoHandler::PlayVideoFinished);
    connect(videoPlayer, &VideoPlayer::errorReceived, this, [this](const Error& error) {
        // While loading, the routine that waits gets the error.
        if (m_stage != Loading)
            Fail(error);
    });
    m_ready = true;
    // `SetURL` clears `m_url` while it still needs its argument, so it must get a copy.
    if (!m_url.isEmpty())
        SetURL(QString(m_url));
}

// A hidden player lets go of its video, so one that is shown again needs its first frame again.
void VideoHandler::OnEnable()
{
    if (!m_url.isEmpty() && m_stage == Empty)
        StartCoroutine(GetThumbnail(std::exchange(m_requestThumbnail, false)));
}

void VideoHandler::OnDisable()
{
    // `Empty` is what lets `OnEnable` load again.
    Rest(Empty);
    videoPlayer->SetUrl({});
    if (auto* webViews = WebViewVideos::Instance())
        webViews->HideCurrentWebView();
}

Routine VideoHandler::GetThumbnail(bool mayPlay)
{
    Assign(m_stage, Loading, &VideoHandler::stageChanged);
    // A screen shows the widget first and names its video next: don't open the old one in between.
    if (!mayPlay)
        co_await NextFrame();

    // A link gets only its picture here; `Play` resolves it, so a video nobody plays is never
    // resolved.
    if (m_youtubeId) {
        co_await DownloadThumbnail();
    } else {
        if (const auto prepared = co_await VideoPlayerExtensions::PrepareAsync(videoPlayer, m_url); !prepared)
            co_return Fail(prepared.error());
        videoPlayer->Pause();
    }
    Rest(Ready);
    if (mayPlay && playAutomaticaly)
        co_await Play();
}

Routine VideoHandler::DownloadThumbnail()
{
    auto picture = co_await DownloadPicture(VideoSite::LargeThumbnail(*m_youtubeId));
    if (!picture)
        picture = co_await DownloadPicture(VideoSite::FallbackThumbnail(*m_youtubeId));
    if (!picture)
        qCInfo(logMedia) << "No valid tumbnail found";
    m_thumbnail = picture.value_or({});
    m_thumbnailMissing = !picture;
    emit thumbnailChanged();
}

Routine VideoHandler::Play()
{
    // The music stops before the wait, not after it; if the load fails, `Fail` brings it back
    // through `Rest`.
    MuteMixer();
    Assign(m_stage, Loading, &VideoHandler::stageChanged);
    const auto started =
        co_await (!m_youtubeId    ? VideoPlayerExtensions::PrepareAsync(videoPlayer, m_url)
                  : scrubControls ? scrubControls->PlayYoutubeVideoAsync(m_url)
                                  : VideoPlayerExtensions::PlayYoutubeVideoAsync(videoPlayer, m_url));
    if (!started)
        co_return Fail(started.error());
    if (scrubControls)
        scrubControls->PlayVideo();
    else
        videoPlayer->Play();
    ShowScrubControls(true);
    Assign(m_stage, Started, &VideoHandler::stageChanged);
}

void VideoHandler::PlayVideoFinished()
{
    qCInfo(logMedia) << "Finished playing video.";
    Rest(Ready);
    videoPlayer->Stop();
}

void VideoHandler::Fail(const Error& error)
{
    // A load that was called off is no failure, and the stage belongs to whatever replaced it.
    if (error.IsCancelled())
        return;
    qCCritical(logMedia) << error;
    Rest(Failed);
}

void VideoHandler::Rest(Stage stage)
{
    // Only a mute made by this widget is undone, so resting twice unmutes once.
    if (m_mutesMusic)
        UnmuteMixer();
    ShowScrubControls(false);
    Assign(m_stage, stage, &VideoHandler::stageChanged);
}
