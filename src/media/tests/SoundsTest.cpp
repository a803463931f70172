/*
 * Tests the sound widgets against a local server: typed and plain URLs, the player bar, the
 * delayed button and the stream. Fetch waits for the background work, while Step moves the time on
 * which playing and waiting routines depend. Two sounds serve as samples, one of 3 seconds and one
 * of 10.7, and their lengths tell which is loaded. Whether the music is muted shows if a sound was
 * started through the music manager or directly on its source.
 */
#include "media/sounds/AudioFromURL.h"
#include "media/sounds/AudioStreaming.h"
#include "media/sounds/AutoPlay.h"
#include "media/sounds/SoundBar.h"
#include "media/sounds/SoundDownloader.h"
#include "media/tests/MediaTest.h"

namespace {

class SoundWidgets : public MediaTest
{
protected:
    // The bar is created hidden and shown last, so its first enabling happens when the video
    // handler and the loading bar are already bound. There is no clip yet, and the bar's routine
    // waits for one.
    void ShowBar()
    {
        Show(R"(SoundBarView {
                    x: 100; y: 300; width: 700; visible: false
                    downloader.loadingBar: loading.bar
                    bar.videoHandler: video.handler
                }
                VideoHandlerView { id: video; visible: false })");
        soundBar = Get<SoundBar>();
        downloader = Get<SoundDownloader>();
        source = soundBar->audioSource;
        soundBar->SetActive(true);
    }

    void Fetch(const QString& typedPath)
    {
        downloader->SetAudio(server.Url(typedPath));
        WaitForBackgroundWork();
    }

    SoundBar* soundBar = nullptr;
    SoundDownloader* downloader = nullptr;
    AudioSource* source = nullptr;
};

} // namespace

TEST_F(SoundWidgets, TypedUrlsLoadOrFailWithTheBarClosed)
{
    ShowBar();
    // A length of 0 marks an expected failure. "$WAV$x" works because only the part between the
    // first and second "$" is read, in any case; "x-wav" is not a known subtype, and without a "$"
    // the subtype is empty.
    const std::pair<const char*, double> cases[] = {
        {"/tone.mp3$mpeg", 3},  {"/missing$mpeg", 0}, {"/tone.wav$WAV$x", 10.7},     {"/corrupt$mpeg", 0},
        {"/tone.wav$x-wav", 0}, {"/tone.wav", 0},     {"/truncated/tone.wav$wav", 0}};
    for (const auto& [path, length] : cases) {
        log.Clear();
        Fetch(path);
        EXPECT_NEAR(source->Length(), length, 0.06) << path;
        // The comparison counts as 1 or 0: exactly one error for a failure, none for a success.
        EXPECT_EQ(log.Errors().size(), length == 0) << path;
        EXPECT_EQ(IsShown("media_sound_unavailable"), length == 0);
        EXPECT_FALSE(bar->IsActive());
        EXPECT_FALSE(source->IsPlaying());
    }
}

TEST_F(SoundWidgets, TheNewestSoundWinsAndAFreshOneDoesNotInterruptItsCachedCopy)
{
    ShowBar();
    downloader->allowCache = true;
    // This answer is held back, so the request is still open when the next one takes its place.
    downloader->SetAudio(server.Url("/slow/tone.mp3$mpeg"));
    Fetch("/tone.wav$wav");
    const AudioClip first = source->Clip();
    EXPECT_EQ(first.Length(), 10.7);

    downloader->SetAudio(server.Url("/tone.wav$wav"));
    // Checked before any waiting, so the clip can only have come from the cache.
    EXPECT_EQ(source->Clip(), first);
    soundBar->Play();
    WaitForBackgroundWork();
    // The address is the same, but the sound was decoded anew and is a different clip. The source
    // must play on through the exchange.
    EXPECT_NE(source->Clip(), first);
    EXPECT_TRUE(source->IsPlaying() && IsMusicMuted());
}

TEST_F(SoundWidgets, TheBarPlaysPausesSeeksAndRewindsAtTheEnd)
{
    ShowBar();
    // Takes the bar's routine past its first frame, so that it is waiting for a clip when the
    // sound arrives.
    Step(1);
    Fetch("/tone.wav$wav");
    Step(2.5);
    // 2.5 and 10.7 seconds are both cut to whole seconds.
    EXPECT_EQ(soundBar->DurationText(), "0:02 / 0:10");
    EXPECT_TRUE(IsMusicMuted());
    Shots("media-sound-bar");

    Tap("media_pause");
    EXPECT_FALSE(source->IsPlaying() || IsMusicMuted());
    Tap("media_play");
    // Pressing the slider pauses the sound, and letting go plays it from the new place. The middle
    // of 10.7 seconds is 5.35, cut down to 5.
    Press(PointOf(See("media_position")));
    EXPECT_FALSE(source->IsPlaying());
    Release();
    EXPECT_NEAR(source->Time(), 5, 1e-6);
    EXPECT_TRUE(source->IsPlaying());

    // From 5 seconds this leads to 10.8, past the end at 10.7, where the bar stops the source and
    // so rewinds it.
    Step(5.8);
    EXPECT_EQ(soundBar->DurationText(), "0:00 / 0:10");
    EXPECT_EQ(See("media_position")->property("value"), 0);
    EXPECT_TRUE(IsShown("media_play"));
    EXPECT_FALSE(IsMusicMuted());
    EXPECT_EQ(SoundBar::ConvertTime(182.6f), "3:02");
}

TEST_F(SoundWidgets, TheBarStartsAtEachShowingUnlessSomethingHoldsItBack)
{
    ShowBar();
    Fetch("/tone.wav$wav");
    // Hides and shows the bar, which rewinds the source and starts its routine afresh; the short
    // step carries that routine past the frame it waits for.
    const auto startsWhenShown = [this] {
        soundBar->SetActive(false);
        EXPECT_FALSE(IsMusicMuted());
        soundBar->SetActive(true);
        Step(0.1);
        return source->IsPlaying();
    };
    // Each entry turns one obstacle on or off, so the loop can show that it alone holds the sound
    // back and that lifting it is enough.
    const std::function<void(bool)> obstacles[] = {
        [](bool on) { AutoPlay::Get().isTutorialOn = on; }, [this](bool on) { soundBar->clickOnStart = on; },
        [this](bool on) { soundBar->videoHandler->SetActive(on); }};
    for (const auto& obstacle : obstacles) {
        obstacle(true);
        EXPECT_FALSE(startsWhenShown());
        // Lifted before the next round, or two obstacles would be mixed. The tutorial flag matters
        // most, as it outlives the scene.
        obstacle(false);
        EXPECT_TRUE(startsWhenShown());
    }
}

TEST_F(SoundWidgets, AnAudioButtonSpeaksAfterASecondButNeverOverAVideoOrTheTutorial)
{
    Show(
        R"(SoundButton { id: button; AudioButton { audioSource: button.audioSource; videoHandler: video.handler } }
            VideoHandlerView { id: video; visible: false })");
    downloader = Get<SoundDownloader>();
    source = downloader->audioSource;
    Fetch("/tone.wav$wav");
    // Nothing may sound at 0.9 seconds, inside the button's wait of one second; at 1.1 seconds the
    // wait is over and the sound has started, unless it was held back.
    const auto speaksWhenShown = [this] {
        downloader->SetActive(false);
        downloader->SetActive(true);
        Step(0.9);
        EXPECT_FALSE(source->IsPlaying());
        Step(0.2);
        return source->IsPlaying() && IsMusicMuted();
    };
    EXPECT_TRUE(speaksWhenShown());
    AutoPlay::Get().isTutorialOn = true;
    EXPECT_FALSE(speaksWhenShown());
    AutoPlay::Get().isTutorialOn = false;
    Get<VideoHandler>()->SetActive(true);
    EXPECT_FALSE(speaksWhenShown());

    // The listener's own tap plays the sound even while the video is shown, and leaves the music
    // audible.
    Tap("media_listen");
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FALSE(IsMusicMuted());
}

TEST_F(SoundWidgets, TheNewsSoundFollowsItsUrlAndItsButtons)
{
    // A volume other than full lets the last check tell a restored volume from a default one.
    Sounds::Get().MusicMixer()->SetVolume(-6);
    Show("AudioFromURLView { x: 100; y: 300; width: 700 }");
    auto* widget = Get<AudioFromURL>();
    source = widget->audioSource;
    // The failure comes between two good sounds, so the last one also proves that the widget
    // recovers. The 3-second sound is the one that stays.
    for (const char* path : {"/tone.wav", "/missing", "/tone.mp3"}) {
        widget->SetURL(server.Url(path));
        WaitForBackgroundWork();
    }
    EXPECT_TRUE(log.Has("Impossible to download audio: HTTP/1.1 404"));

    const auto* slider = See("media_position");
    // The drag ends beyond the slider's right edge, at 1.3 times its width, and is held to the end
    // of the sound.
    Drag(PointOf(slider), PointOf(slider, {1.3, 0.5}));
    EXPECT_NEAR(source->Time(), 3, 0.06);
    Tap("media_restart");
    EXPECT_EQ(source->Time(), 0);

    Tap("media_play");
    Step(1.5);
    // 1.5 of 3 seconds is half the slider.
    EXPECT_NEAR(slider->property("value").toDouble(), 0.5, 0.03);
    EXPECT_TRUE(IsMusicMuted());
    // Together 3.2 seconds, which is past the end, so the play button returns.
    Step(1.7);
    EXPECT_TRUE(IsShown("media_play"));
    EXPECT_EQ(Sounds::Get().MusicMixer()->Volume(), -6);
}

TEST_F(SoundWidgets, AStreamPlaysOnlyOnceLoadedAndStopsWhenDisabled)
{
    Show("VoiceSource { id: voice } AudioStreaming { audioSource: voice }");
    auto* stream = Get<AudioStreaming>();
    stream->SetAudio(server.Url("/tone.mp3"));
    // Nothing is loaded yet, so this call has no effect, and it is not remembered: the source is
    // still silent once the sound has come.
    stream->Play();
    WaitForBackgroundWork();
    EXPECT_FALSE(stream->audioSource->IsPlaying());
    stream->Play();
    EXPECT_TRUE(stream->audioSource->IsPlaying());
    // Disabling alone has to silence the source, without a call to Stop from outside.
    stream->SetEnabled(false);
    EXPECT_FALSE(stream->audioSource->IsPlaying());
}
