/*
 * Runs the video widgets in small QML scenes against a local test server and checks what the
 * screen, the log and the music do. A test shows a widget, gives it an address on that server or a
 * link of the video site, and waits for a stage or for a colour at a fixed point. Taps go to named
 * items, so the QML views are tested together with the classes behind them.
 */
#include "media/FullscreenSwitch.h"
#include "media/tests/MediaTest.h"
#include "media/videos/VideoFromURL.h"
#include "media/videos/VideoHandler.h"
#include "platform/Files.h"
#include "platform/SceneStage.h"
#include "support/Controls.h"
#include "video_resolution/VideoSettings.h"

#include <QSignalSpy>

namespace {

// The clip is red in its first half and blue in its second, so one pixel tells which part of it is
// on the screen.
const QColor firstHalf(0xe0, 0x30, 0x30);
const QColor secondHalf(0x30, 0x30, 0xe0);
// The views start at x 240, so x 400 lies on the video in both layouts, while x 60 shows the video
// only when it fills the screen.
const QPoint onVideo(400, 250);
const QPoint besideVideo(60, 250);

// `handler` and `player` stay null until a test shows a view and looks them up.
class Videos : public MediaTest
{
protected:
    Videos()
    {
        // Resolving and thumbnails both go to the test server, so a test can serve or withhold
        // each answer and read the requests.
        VideoSettings::Get().serverUrl = server.Url();
        VideoSettings::Get().videoSiteThumbnailHost = server.Url();
    }

    void ShowHandler()
    {
        Show(R"(Item { id: description; objectName: "description" }
                VideoHandlerView { x: 240; y: 150; width: 800; height: 450; descriptionContainer: description })");
        handler = Get<VideoHandler>();
        player = handler->videoPlayer;
    }

    [[nodiscard]] bool Reaches(VideoHandler::Stage stage)
    {
        return WaitFor([&] { return handler->CurrentStage() == stage; });
    }

    VideoHandler* handler = nullptr;
    VideoPlayer* player = nullptr;
};

} // namespace

TEST_F(Videos, AFileShowsItsFirstFramePlaysToItsEndAndPlaysAgain)
{
    ShowHandler();
    // The signal is declared by the QML item, so it is named by text and not by a member pointer.
    const QSignalSpy ends(handler->Item(), SIGNAL(videoEnd()));
    handler->SetURL(server.Url("/video.mp4"));
    ASSERT_TRUE(Shows(onVideo, firstHalf));
    // Preparing a file ends in a pause, and only `Play` mutes the music.
    EXPECT_FALSE(player->IsPlaying() || IsMusicMuted());
    Shot("media-video-first-frame");

    for (const int round : {1, 2}) {
        Tap("media_play_video");
        EXPECT_TRUE(IsMusicMuted());
        // `Play` mutes the music and leaves `Ready` without a wait in between, so the `Ready`
        // awaited here means that the video has ended.
        ASSERT_TRUE(Reaches(VideoHandler::Ready));
        EXPECT_EQ(ends.count(), round);
        EXPECT_FALSE(IsMusicMuted());
        EXPECT_TRUE(Shows(onVideo, firstHalf));
    }
}

TEST_F(Videos, TheStripSeeksSetsTheVolumeAndFillsTheScreenUntilTheVideoIsHidden)
{
    ShowHandler();
    // `GetThumbnail` reads this once the first frame is there, so it has to be set before the load
    // ends.
    handler->playAutomaticaly = true;
    handler->SetURL(server.Url("/video.mp4"));
    ASSERT_TRUE(Reaches(VideoHandler::Started));
    // A pause leaves the stage at `Started` and keeps the picture on the frame that the next tap
    // seeks to.
    handler->scrubControls->PauseVideo();
    Tap(PointOf(See("media_position"), {0.7, 0.5}));
    EXPECT_TRUE(Shows(onVideo, secondHalf));

    Tap("media_volume");
    Tap("media_volume_level");
    EXPECT_NEAR(player->Volume(), 0.5, 0.02);
    ExpectChildSizedControls(handler->Item(), "the strip");
    Shot("media-video-controls");
    Tap("media_description");
    EXPECT_FALSE(IsShown("description"));

    const QSignalSpy returns(&FullscreenSwitch::Events(), &FullscreenEvents::toNormal);
    Tap("media_fullscreen");
    EXPECT_TRUE(Shows(besideVideo, secondHalf));
    Shot("media-video-fullscreen");

    // Hiding the widget must undo everything at once: the strip gives the description back, full
    // screen ends once, the music returns and the player lets go of the file.
    handler->SetActive(false);
    EXPECT_EQ(returns.count(), 1);
    EXPECT_FALSE(player->IsPrepared() || IsMusicMuted() || IsShown("media_leave_fullscreen"));
    EXPECT_TRUE(IsShown("description"));

    handler->SetActive(true);
    EXPECT_TRUE(Shows(onVideo, firstHalf));
    // Automatic play is still on, but the first load used up `m_requestThumbnail`, so a widget
    // that is shown again only shows its first frame.
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(Videos, ALinkShowsAThumbnailAndIsResolvedWhenPlayed)
{
    ShowHandler();
    handler->SetURL("https://youtu.be/none");
    // A missing thumbnail is no failure: the video can still be played.
    ASSERT_TRUE(Reaches(VideoHandler::Ready));
    EXPECT_TRUE(handler->IsThumbnailMissing() && log.Has("No valid tumbnail found"));

    // A text picture, two pixels wide and one high, both pure green.
    server.Serve("/vi/abc/hqdefault.jpg", "P3 2 1 255 0 255 0 0 255 0\n", "image/x-portable-pixmap");
    handler->SetActive(false);
    // Written as people write it, without a scheme.
    handler->SetURL("www.youtube.com/watch?v=abc");
    // While the widget was inactive, `SetURL` only kept the link; the load starts here.
    handler->SetActive(true);
    EXPECT_TRUE(Shows(onVideo, Qt::green));
    EXPECT_FALSE(handler->IsThumbnailMissing());

    // The server knows no such video at first; the child may try again.
    Tap("media_play_video");
    ASSERT_TRUE(Reaches(VideoHandler::Failed));
    EXPECT_FALSE(IsMusicMuted());
    Shot("media-video-failed");

    // The answer sends the player back to the clip on this same server.
    server.Serve("/v1/video", R"({"url": ")" + server.Url("/video.mp4").toUtf8() + R"("})");
    Tap("media_play_video");
    ASSERT_TRUE(Reaches(VideoHandler::Started));
    EXPECT_TRUE(WaitFor([&] { return player->Time() > 0; }));
    EXPECT_TRUE(
        server.Requests()
            .filter("/v1/video")
            .last()
            .startsWith("/v1/video?url=https://www.youtube.com/embed/abc?&autoplay=1&cli=yt-dlp&options="));
}

TEST_F(Videos, AVideoThatCannotBeOpenedEndsTheWait)
{
    ShowHandler();
    handler->playAutomaticaly = true;
    for (const QString& address :
         {server.Url("/missing"), server.Url("/corrupt"), server.Url("/truncated/video.mp4")}) {
        SCOPED_TRACE(address.toStdString());
        log.Clear();
        handler->SetURL(address);
        // `SetURL` puts the stage back to `Empty` first, so a `Failed` left by the address before
        // cannot satisfy this wait.
        ASSERT_TRUE(Reaches(VideoHandler::Failed));
        // The player's signal and the waiting routine both learn of the error, but only one may
        // log it.
        EXPECT_EQ(log.Errors().size(), 1);
        EXPECT_TRUE(IsShown("media_play_video"));
        EXPECT_FALSE(IsMusicMuted());
    }
}

TEST_F(Videos, ASlowVideoGivesWayToTheNextOne)
{
    ShowHandler();
    handler->SetURL(server.Url("/slow/video.mp4"));
    EXPECT_EQ(handler->CurrentStage(), VideoHandler::Loading);
    handler->SetURL(server.Url("/video.mp4"));
    EXPECT_TRUE(Shows(onVideo, firstHalf));
    // The first address answers only now, after its load was dropped, and must neither replace the
    // picture nor log an error.
    server.ReleaseSlowAnswers();
    Tap("media_play_video");
    EXPECT_TRUE(Reaches(VideoHandler::Started));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Videos, FullScreenStaysUnderWhatCoversTheScenesAndEndsWithItsScene)
{
    Load(TEST_FOLDER "/scenes/Stage.qml");
    ASSERT_TRUE(WaitFor([] { return SceneStage::Current()->ActiveScene() == "Video"; }));
    handler = Get<VideoHandler>();
    handler->SetURL(server.Url("/video.mp4"));
    Tap("media_play_video");
    ASSERT_TRUE(Reaches(VideoHandler::Started));
    handler->scrubControls->PauseVideo();
    Tap("media_fullscreen");

    auto* gate = Get<QQuickItem>("gate");
    // With the gate on top, neither the tap nor the back key may end full screen. Once it is gone,
    // the back key does, which the second tap on the button relies on.
    gate->setVisible(true);
    EXPECT_TRUE(Shows(onVideo, Qt::green));
    Tap("media_leave_fullscreen");
    PressBack();
    gate->setVisible(false);
    EXPECT_TRUE(IsShown("media_leave_fullscreen"));
    PressBack();
    Tap("media_fullscreen");

    SceneStage::Current()->Activate("Video");
    WaitUntilGone("media_leave_fullscreen");
    EXPECT_FALSE(IsMusicMuted());
}

TEST_F(Videos, TheNewsVideoPlaysTheDirectStreamAndRefitsToTheScreen)
{
    Show("VideoFromURLView { x: 240; y: 100; width: 800; height: 600 }");
    auto* widget = Get<VideoFromURL>();
    player = widget->videoPlayer;
    widget->SetURL("https://youtu.be/abc");
    ASSERT_TRUE(WaitFor([&] { return widget->HasFailed(); }));
    // Nothing is served there yet, so the first load fails and the play button has to load again.
    EXPECT_EQ(server.Requests().first(), "/watch?v=abc&cli=yt-dlp");

    server.Serve("/watch", *Files::Read(DATA_FOLDER "/red_then_blue.mp4"), "video/mp4");
    Tap("media_play_video");
    ASSERT_TRUE(WaitFor([&] { return player->IsPlaying(); }));
    // The same link again must not restart a video that is playing.
    widget->SetURL("https://youtu.be/abc");
    EXPECT_TRUE(player->IsPlaying() && IsMusicMuted());
    widget->PauseVideo();
    EXPECT_FLOAT_EQ(widget->Margin(), 0.075f);

    widget->SkipToPct(0.7f);
    EXPECT_TRUE(widget->IsSeeking());
    EXPECT_TRUE(Shows(onVideo, secondHalf));
    EXPECT_FALSE(widget->IsSeeking());
    Shot("media-news-video");
    Tap("media_fullscreen");
    EXPECT_FLOAT_EQ(widget->Margin(), 0.09f);

    Tap("media_play");
    // Playing on to the end brings the still picture back through `ResetVideo`.
    ASSERT_TRUE(WaitFor([&] { return widget->IsStillShown(); }));
    EXPECT_FALSE(IsMusicMuted());
}
