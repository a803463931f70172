/*
 * Plays clips through an AudioSource and measures the peak and pitch of what comes out. Most tests
 * put an Ear in the loudspeaker's place, which mixes voices into memory; Listen renders a stretch
 * and then steps the clock by the same length, so that sound and source stay together. The last
 * two use the real output, without a device and with a sound server.
 */
#include "platform/Files.h"
#include "platform/sound/AudioSource.h"
#include "platform/sound/Mixdown.h"
#include "support/PlatformTest.h"
#include "support/SoundServer.h"
#include "support/Tone.h"

namespace {

struct Heard {
    double peak = 0;
    double pitch = 0;
};

// The peak is taken from the right side and the pitch from the left, so a silent side shows. The
// pitch counts rises through zero per second: 441 rises in one second of frames give 441 Hz.
Heard Analyse(std::span<const StereoFrame> frames)
{
    Heard heard;
    int rises = 0;
    for (size_t at = 1; at < frames.size(); ++at) {
        heard.peak = std::max<double>(heard.peak, std::abs(frames[at].right));
        rises += frames[at - 1].left <= 0 && frames[at].left > 0;
    }
    heard.pitch = double(rises) * Mixdown::frequency / double(frames.size());
    return heard;
}

struct Ear : SoundOutput {
    void Play(std::shared_ptr<const Voice> voice) override { mixdown.Add(voice); }
    Mixdown mixdown;
};

class Sound : public PlatformTest
{
protected:
    Sound()
    {
        // Has to come before the first Play, so that voices go to the ear and no loudspeaker is
        // asked for.
        platform->Provide<SoundOutput>(ear);
        source.Launch();
        source.SetClip(*AudioClip::FromData(ToneWav(2)));
    }

    /// Lets the time pass, and tells what its second half sounded like.
    Heard Listen(double seconds)
    {
        std::vector<StereoFrame> frames(size_t(seconds * Mixdown::frequency));
        ear->mixdown.Render(frames);
        Step(seconds);
        // The first half is left out, so the moments just after a change do not count.
        return Analyse(std::span(frames).last(frames.size() / 2));
    }

    std::shared_ptr<Ear> ear = std::make_shared<Ear>();
    AudioSource source;
};

} // namespace

TEST_F(Sound, ClipsOfAnyRateKeepTheirPitchAndLength)
{
    const std::tuple<QByteArray, double, double> cases[] = {{ToneWav(2, 441, 8000), 2, 441},
                                                            {ToneWav(2, 900, 48000), 2, 900},
                                                            {*Files::Read(DATA_FOLDER "/tone.mp3"), 3, 440}};
    for (const auto& [file, length, pitch] : cases) {
        source.SetClip(*AudioClip::FromData(file));
        source.Play();
        EXPECT_NEAR(source.Length(), length, 0.06);
        // Stops 0.2 s short of the end, where the source must still be playing. The next 0.6 s run
        // past the end, and their second half starts 0.1 s after it, so it must be wholly silent.
        EXPECT_NEAR(Listen(length - 0.2).pitch, pitch, 2);
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_EQ(Listen(0.6).peak, 0);
        EXPECT_FALSE(source.IsPlaying());
    }
    // Nothing at all, bytes of no known format, and a WAV file cut off within its header.
    for (const QByteArray& junk : {QByteArray(), QByteArray(5000, 'x'), ToneWav(1).left(30)})
        EXPECT_FALSE(AudioClip::FromData(junk));
}

TEST_F(Sound, VolumeMixerAndMuteMultiplyWhileTheSoundRunsOn)
{
    AudioMixer mixer;
    source.SetMixer(&mixer);
    source.SetVolume(0.5);
    source.Play();
    // The tone peaks at 0.5, and half the volume makes 0.25.
    EXPECT_NEAR(Listen(0.2).peak, 0.25, 0.005);
    mixer.SetVolume(-20);
    // The mixer counts in decibels: -20 is a factor of 0.1, which gives 0.025.
    EXPECT_NEAR(Listen(0.2).peak, 0.025, 0.001);
    mixer.SetVolume(-80);
    // As a plain factor, -80 dB would leave a trace of 0.0001; the mixer must give exact silence.
    EXPECT_EQ(Listen(0.2).peak, 0);
    mixer.SetVolume(0);
    source.SetMute(true);
    EXPECT_EQ(Listen(0.2).peak, 0);
    // Four stretches of 0.2 s, the silent ones included.
    EXPECT_NEAR(source.Time(), 0.8, 1e-6);
}

TEST_F(Sound, PausesSeeksLoopsAndIgnoresTheTimeScale)
{
    // Stays at zero for the whole test, so the times below can pass only if sources ignore it.
    Clock::Get().SetTimeScale(0);
    source.Play();
    Listen(0.5);
    source.Pause();
    EXPECT_EQ(Listen(0.5).peak, 0);
    source.Play();
    // The half second spent in the pause does not count.
    EXPECT_NEAR(source.Time(), 0.5, 1e-6);

    source.SetTime(1.8);
    EXPECT_EQ(Listen(0.5).peak, 0) << "only 0.2 s were left";
    // A source that reaches its end goes back to the start.
    EXPECT_EQ(source.Time(), 0);

    source.SetLoop(true);
    source.Play();
    EXPECT_NEAR(Listen(5).pitch, 441, 2);
    // Five seconds from the start of a 2 s loop are two rounds and one second.
    EXPECT_NEAR(source.Time(), 1, 1e-6);
}

TEST_F(Sound, OneShotsAddUpAndEndWithTheirSource)
{
    source.PlayOneShot(source.Clip(), 0.5);
    source.PlayOneShot(source.Clip());
    // Both shots are the same tone in step, so their peaks add: 0.25 + 0.5.
    EXPECT_NEAR(Listen(0.2).peak, 0.75, 0.01);
    EXPECT_FALSE(source.IsPlaying());

    // Both shots have most of their 2 s left, so the silence below shows that disabling ends them.
    // Play on a disabled source must add no sound either.
    source.SetEnabled(false);
    source.Play();
    EXPECT_EQ(Listen(0.2).peak, 0);
}

using Loudspeakers = PlatformTest;

TEST_F(Loudspeakers, WithoutADeviceSoundsStillEnd)
{
    AudioSource source;
    source.Launch();
    source.SetResource("sounds/right");
    source.Play();
    ASSERT_TRUE(source.IsPlaying());
    EXPECT_TRUE(WaitFor([&] { return !source.IsPlaying() && log.Has("the app runs silently"); }));
}

TEST_F(Loudspeakers, ARealSoundServerHearsTheTone)
{
    if (!SoundServer::CanServeThisProcess())
        GTEST_SKIP() << "This test needs a process of its own";
    const SoundServer server(folder.filePath("pulse"));
    QProcess recorder;
    // Records what the server's null device plays, as raw floats that fit the layout of
    // StereoFrame.
    recorder.start("parec", {"--device=null.monitor", "--format=float32le", "--latency-msec=20"});

    AudioSource source;
    source.Launch();
    source.SetClip(*AudioClip::FromData(ToneWav(1)));
    // Keeps the tone going for as long as the recorder needs to get started.
    source.SetLoop(true);
    source.Play();

    Heard heard;
    const bool clean = WaitFor([&] {
        std::vector<StereoFrame> frames(Mixdown::frequency / 4);
        const qint64 size = std::span(frames).size_bytes();
        // Reads nothing until a full quarter of a second is there; until then the last measurement
        // stands. Early stretches may hold silence or a broken start, so the wait goes on until
        // one is right.
        if (recorder.bytesAvailable() >= size && recorder.read(reinterpret_cast<char*>(frames.data()), size))
            heard = Analyse(frames);
        return std::abs(heard.pitch - 441) < 5 && std::abs(heard.peak - 0.5) < 0.02;
    });
    EXPECT_TRUE(clean) << heard.pitch << " Hz at " << heard.peak;

    source.Shutdown();
    // Comes while the server still runs, so the platform that played to it is replaced before the
    // server goes.
    Restart();
    recorder.terminate();
    recorder.waitForFinished();
}
