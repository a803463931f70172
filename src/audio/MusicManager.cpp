/*
 * Plays one background track at a time, follows it with random ones, and mutes the music mixer for
 * other sounds or a quiz. Named and random tracks both go through `PlayTrack`. When the timeline
 * of the source changes, `ScheduleRandomMusic` replaces the waiting coroutine with one timed to
 * the current track. `m_stopRandomMusic` holds the random tracks back, and `m_muteInQuiz` keeps
 * the mixer muted.
 */
#include "audio/MusicManager.h"

#include "audio/Log.h"
#include "foundation/ServiceLocator.h"

#include <QRandomGenerator>

namespace {
/// The next track starts this many seconds before the end of the one that plays.
constexpr double cutEnding = 1;
} // namespace

// Can be null, which `OnDestroy` relies on.
MusicManager* MusicManager::Instance()
{
    return ServiceLocator::FindService<MusicManager>();
}

void MusicManager::PlayMusicByName(const QString& name)
{
    // A caller may come before this has awoken. The timeline would then not be connected yet, and
    // no random track would be scheduled after this one.
    EnsureAwake();
    PlayTrack(name);
    qCInfo(logAudio).noquote() << "Starts playing :" << name;
}

void MusicManager::PlaySoundMuteMusic(AudioSource* audioSource)
{
    if (audioSource)
        StartCoroutine(MuteMusicDuring(audioSource));
}

void MusicManager::JoinQuizMusic()
{
    PlayMusicByName("Quiz");
    SetStopRandomMusic(true);
}

void MusicManager::LeaveQuizMusic(const QString& localisationMusic)
{
    PlayMusicByName(localisationMusic);
    SetStopRandomMusic(false);
    UnmuteDuringQuiz();
}

// During a muted quiz this does nothing, so the end of a sound from `PlaySoundMuteMusic` does not
// bring the music back.
void MusicManager::UnmuteMusicMixer()
{
    if (!m_muteInQuiz)
        musicMixer->SetVolume(AudioMixer::fullVolume);
}

void MusicManager::MuteDuringQuiz()
{
    m_muteInQuiz = true;
    MuteMusicMixer();
}

void MusicManager::UnmuteDuringQuiz()
{
    // Cleared first, or `UnmuteMusicMixer` would refuse.
    m_muteInQuiz = false;
    UnmuteMusicMixer();
}

void MusicManager::SetStopRandomMusic(bool stop)
{
    m_stopRandomMusic = stop;
    ScheduleRandomMusic();
}

void MusicManager::Awake()
{
    ServiceLocator::AddService<MusicManager>(this);
    // When another manager holds the service already, this one shuts down instead of playing over
    // it.
    if (Instance() == this)
        connect(backgroundMusic, &AudioSource::timelineChanged, this, &MusicManager::ScheduleRandomMusic);
    else
        Shutdown();
}

void MusicManager::Start()
{
    if (!startTrack.isEmpty() && !backgroundMusic->IsPlaying())
        PlayMusicByName(startTrack);
}

// The mixers outlive the scene. One left in mid-sentence must not leave the next one without sound.
void MusicManager::OnDestroy()
{
    // The mixers belong to the manager that is still registered, so a surplus one leaves them
    // alone.
    if (Instance())
        return;
    UnmuteDuringQuiz();
    UnmuteTutorialMixer();
    UnmuteEffectMixer();
}

void MusicManager::PlayTrack(const QString& name)
{
    // A track without a group still goes through the mixer, which can then mute it.
    const bool hasGroup = musicMixer->groups.contains(name);
    if (!hasGroup)
        qCWarning(logAudio) << "The music mixer has no group for the track" << name;

    backgroundMusic->Stop();
    backgroundMusic->SetMixer(musicMixer, hasGroup ? name : QString());
    backgroundMusic->SetResource("Music/" + name);
    backgroundMusic->Play();
}

void MusicManager::ScheduleRandomMusic()
{
    // Stopped before the checks, so that no old timer survives a pause or a stop, and at most one
    // is waiting.
    m_nextTrack.Stop();
    if (m_stopRandomMusic || randomMusics.isEmpty() || !IsActive() || !backgroundMusic->IsPlaying())
        return;
    // A track of 180 seconds that stands at 30 has 150 left, so the next one starts in 149.
    const double remaining = backgroundMusic->Length() - backgroundMusic->Time();
    m_nextTrack = StartCoroutine(PlayRandomMusicIn(remaining - cutEnding));
}

Routine MusicManager::PlayRandomMusicIn(double seconds)
{
    co_await WaitForSecondsRealtime(seconds);
    // Every track is played once before the list is filled again. The last of one round may still
    // be the first of the next.
    if (m_unplayedMusics.isEmpty())
        m_unplayedMusics = randomMusics;
    // An index into the tracks still unplayed, not into `randomMusics`; the log line below shows
    // this number.
    const auto randomNumber = QRandomGenerator::global()->bounded(m_unplayedMusics.size());
    PlayTrack(m_unplayedMusics.takeAt(randomNumber));
    qCInfo(logAudio) << "Starts playing random music :" << randomNumber;
}

Routine MusicManager::MuteMusicDuring(QPointer<AudioSource> audioSource)
{
    audioSource->Play();
    MuteMusicMixer();
    // If the source did not start, or has ended already, there may be no signal to wait for and
    // the music would stay muted.
    if (audioSource->IsPlaying())
        (void)co_await WaitForSignal(audioSource.data(), &AudioSource::isPlayingChanged);
    UnmuteMusicMixer();
}
