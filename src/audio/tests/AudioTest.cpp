/*
 * Runs the audio classes together in a QML scene and checks what can be heard: gains, playing
 * state and the current track. Each test calls `Open` before it touches the scene, then moves time
 * on with `Skip` or `Step`. Mixers and saved settings outlive a scene, which the tests that open
 * it more than once rely on.
 */
#include "audio/AudioManager.h"
#include "audio/AudioMuter.h"
#include "audio/MusicManager.h"
#include "audio/Sounds.h"
#include "platform/Settings.h"
#include "support/UiTest.h"

#include <QSignalSpy>

using testing::UnorderedElementsAre;

namespace {

class Audio : public UiTest
{
protected:
    void Open()
    {
        LoadQml(R"(import Pavira.Audio
            Item {
                Item { objectName: "bubble"; VoiceSource { objectName: "voice"; resource: "sounds/win" } }
                Button { text: "Go" }
                Field { objectName: "name"; y: 200 }
                SceneAudio {}
            })");
        volumes = Get<AudioManager>();
        manager = MusicManager::Instance();
        music = Get<AudioSource>("music");
        effects = Get<AudioSource>("effects");
        voice = Get<AudioSource>("voice");
    }

    QString PlayToNextTrack()
    {
        // Lands one second before the end, where a random track takes over if one is due;
        // otherwise the name is still the old one.
        Skip(music->Length() - music->Time() - 1);
        return music->Clip().Name();
    }

    // Null until `Open` sets them. After the scene closes or restarts, call `Open` again before
    // using them.
    AudioManager* volumes = nullptr;
    MusicManager* manager = nullptr;
    AudioSource* music = nullptr;
    AudioSource* effects = nullptr;
    AudioSource* voice = nullptr;
};

} // namespace

TEST_F(Audio, EachChannelReachesItsOwnSourcesAndOnlySavedVolumesLast)
{
    // 1.5 is out of range, so the music starts at 0.5, as the effects do with nothing set here; 1
    // is still accepted.
    Settings::Get().SetFloat("MUSIC_VOLUM_KEY", 1.5);
    Settings::Get().SetFloat("VOICE_VOLUM_KEY", 1);
    Open();
    const auto levels = [this] { return std::tuple(effects->Volume(), music->Volume(), voice->Volume()); };
    EXPECT_EQ(levels(), std::tuple(0.5, 0.5, 1.0));

    const QSignalSpy musicChanges(volumes, &AudioManager::musicVolumeChanged);
    // Only 0.3 is taken. The two values out of range and the NaN change no level and send no
    // signal.
    for (const double volume : {0.3, -0.1, 1.1, qQNaN()})
        volumes->SetMusicVolume(volume);
    EXPECT_EQ(musicChanges.count(), 1);
    EXPECT_EQ(levels(), std::tuple(0.5, 0.3, 1.0));

    volumes->saveAll();
    // This follows the save, so the voice's 0 must not survive the restart. The bubble goes first
    // to check that a volume can change after its source is destroyed.
    delete Get<QQuickItem>("bubble");
    volumes->SetVoiceVolume(0);
    Restart();
    Open();
    EXPECT_EQ(levels(), std::tuple(0.5, 0.3, 1.0));
}

TEST_F(Audio, AButtonSoundsWhenItIsTapped)
{
    Open();
    Tap("Go");
    EXPECT_TRUE(effects->IsPlayingOneShot());
}

TEST_F(Audio, TheMKeyMutesTheMusicAndStopsTheRestUnlessTheUserIsTyping)
{
    Open();
    manager->PlayMusicByName("Maison");
    voice->Play();
    Step(1);
    PressKey(Qt::Key_M);
    EXPECT_EQ(music->Gain(), 0);
    // A muted track runs on, so it has reached 1 second, while the voice is stopped outright.
    EXPECT_NEAR(music->Time(), 1, 1e-6);
    EXPECT_FALSE(voice->IsPlaying());
    PressKey(Qt::Key_M);
    EXPECT_EQ(music->Gain(), 0.5);

    // What another part of the app muted stays muted: a picture tool silences the music under its own tune.
    music->SetMute(true);
    PressKey(Qt::Key_M);
    PressKey(Qt::Key_M);
    EXPECT_EQ(music->Gain(), 0);
    music->SetMute(false);

    Tap("name");
    PressKey(Qt::Key_M);
    EXPECT_EQ(music->Gain(), 0.5);

    Get<AudioMuter>()->StopAudio();
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(Audio, EveryTrackIsPackagedLongEnoughAndHasItsGroup)
{
    Open();
    for (const auto& name : QStringList{"MenuPrincipal", "Maison", "Ecole", "Campora", "Synagogue", "Quiz"} +
                                manager->randomMusics) {
        manager->PlayMusicByName(name);
        EXPECT_GT(music->Length(), 30) << name.toStdString();
        EXPECT_EQ(music->MixerGroup(), name);
    }
}

TEST_F(Audio, RandomTracksFollowASecondBeforeTheEndEachOncePerPass)
{
    Open();
    manager->PlayMusicByName("Ecole");
    // Stops 1.1 seconds before the end, just short of the change that comes at 1 second.
    Skip(music->Length() - 1.1);
    EXPECT_EQ(music->Clip().Name(), "Ecole");
    for (int pass = 0; pass < 3; ++pass) {
        const std::vector played{PlayToNextTrack(), PlayToNextTrack(), PlayToNextTrack()};
        EXPECT_THAT(played, UnorderedElementsAre("Promenade", "Nuages", "Papillons"));
    }
}

TEST_F(Audio, TheQuizKeepsItsTrackAndItsMuteUntilItIsLeft)
{
    Open();
    manager->JoinQuizMusic();
    EXPECT_EQ(PlayToNextTrack(), "Quiz");
    manager->MuteDuringQuiz();
    manager->PlaySoundMuteMusic(voice);
    // Long enough for the voice to end, which would bring the music back but for the quiz's mute.
    Skip(10);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->Gain(), 0);

    manager->LeaveQuizMusic("Ecole");
    EXPECT_EQ(music->Clip().Name(), "Ecole");
    EXPECT_EQ(music->Gain(), 0.5);
    EXPECT_NE(PlayToNextTrack(), "Ecole");
}

TEST_F(Audio, TheMusicComesBackHoweverAVoiceEnds)
{
    // `Close` counts as an ending too: the mixers belong to `Sounds`, not to the scene, so a mute
    // left behind would silence the next scene.
    const std::function<void()> endings[] = {[this] { Skip(voice->Length()); }, [this] { voice->Pause(); },
                                             [this] { voice->SetActive(false); },
                                             [this] { delete voice->Item(); }, [this] { Close(); }};
    for (const auto& end : endings) {
        Open();
        manager->PlaySoundMuteMusic(voice);
        EXPECT_EQ(Sounds::Get().MusicMixer()->Volume(), -80);
        end();
        EXPECT_EQ(Sounds::Get().MusicMixer()->Volume(), 0);
    }
}

TEST_F(Audio, MissingTracksGroupsAndRandomListsDoNoHarm)
{
    Open();
    manager->PlayMusicByName("Nowhere");
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_TRUE(log.Has("Music/Nowhere"));

    manager->randomMusics.clear();
    manager->musicMixer->groups.clear();
    manager->PlayMusicByName("Maison");
    EXPECT_EQ(PlayToNextTrack(), "Maison");
    manager->MuteMusicMixer();
    EXPECT_EQ(music->Gain(), 0);
}

TEST_F(Audio, ASecondManagerStepsDownWithoutTouchingTheMixers)
{
    Open();
    // A second manager that reset the mixer before stepping down would undo this mute.
    manager->MuteMusicMixer();
    MusicManager second;
    second.Launch();
    EXPECT_FALSE(second.IsAlive());
    EXPECT_EQ(MusicManager::Instance(), manager);
    EXPECT_EQ(music->Gain(), 0);
}
