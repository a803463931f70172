/*
 * Shows a source's position as a share and as text, and starts the source after the bar is
 * enabled. Changes of the timeline reach ShowPosition by signal, and while the source plays,
 * Update follows it frame by frame. PlayAutomatically runs beside them: it waits for a clip and
 * then decides whether to start it.
 */
#include "media/sounds/SoundBar.h"

#include "audio/MusicManager.h"
#include "media/Log.h"
#include "media/sounds/AutoPlay.h"

QString SoundBar::ConvertTime(float time)
{
    const int seconds = int(time);
    // 182.6 is cut to 182, which gives 3 minutes and 2 seconds, "3:02".
    return QString::asprintf("%d:%02d", seconds / 60, seconds % 60);
}

void SoundBar::InitSoundBar()
{
    // The unique connection keeps a repeated call from running ShowPosition twice for one change.
    connect(audioSource, &AudioSource::timelineChanged, this, &SoundBar::ShowPosition, Qt::UniqueConnection);
    ShowPosition();
}

void SoundBar::Play()
{
    if (auto* music = MusicManager::Instance())
        music->PlaySoundMuteMusic(audioSource);
}

void SoundBar::UpdateTime(double value)
{
    audioSource->SetTime(std::trunc(value * audioSource->Length()));
}

void SoundBar::OnEnable()
{
    qCInfo(logMedia) << "Play automatically";
    audioSource->SetTime(0);
    StartCoroutine(PlayAutomatically());
}

void SoundBar::Update()
{
    // Whole tenths are compared, so the end counts as reached slightly early: 3.05 of 3.08 seconds
    // gives 30 on both sides and stops the source.
    const auto tenthOf = [](double seconds) { return std::floor(float(seconds) * 10); };
    if (tenthOf(audioSource->Time()) == tenthOf(audioSource->Length()))
        Stop();
    else
        ShowPosition();
}

void SoundBar::ShowPosition()
{
    const double position = audioSource->Time();
    const double length = audioSource->Length();
    SetUpdating(audioSource->IsPlaying());
    ShowTimes(position, length);
    Assign(m_scrollbar, length > 0 ? position / length : 0, &SoundBar::scrollbarChanged);
}

void SoundBar::ShowTimes(double position, double length)
{
    Assign(m_durationText, ConvertTime(float(position)) + " / " + ConvertTime(float(length)),
           &SoundBar::durationTextChanged);
}

Routine SoundBar::PlayAutomatically()
{
    // Whoever showed the bar may still be about to change its sound, or to show the video.
    co_await NextFrame();
    // The clip is checked again after the signal, because clipChanged alone does not say that
    // there is a clip now.
    while (!audioSource->HasClip()) {
        qCInfo(logMedia) << "AudioSource not loaded yet";
        if (!co_await WaitForSignal(audioSource, &AudioSource::clipChanged))
            co_return;
    }

    // The obstacles are read after the wait, so a tutorial or video that began while the sound was
    // loading counts too.
    if (AutoPlay::Get().isTutorialOn) {
        qCInfo(logMedia) << "tutorial quiz currently playing don't start sound";
    } else if (clickOnStart) {
        qCInfo(logMedia) << "Don't start automatically";
    } else if (videoHandler && videoHandler->IsActive()) {
        qCInfo(logMedia) << "videohandler is activated, don't play sound";
    } else if (!audioSource->IsPlaying()) {
        qCInfo(logMedia) << (videoHandler ? "videohandler isn't activated, play sound"
                                          : "No videohandler, play sound");
        Play();
    }
}
