/*
 * Converts between the source's timeline and a share of its length, in both directions.
 */
#include "media/sounds/AudioProgressBar.h"

void AudioProgressBar::SkipToPercent(double pct)
{
    // Half of a clip with 441000 samples seeks to sample 220500.
    audioSource->SetTimeSamples(qint64(double(audioSource->Clip().Samples()) * pct));
}

void AudioProgressBar::Awake()
{
    connect(audioSource, &AudioSource::timelineChanged, this, &AudioProgressBar::Update);
}

void AudioProgressBar::Update()
{
    SetUpdating(audioSource->IsPlaying());
    // Without a clip there is no length to divide by.
    const double progress = audioSource->HasClip() ? audioSource->Time() / audioSource->Length() : 0;
    Assign(m_progress, progress, &AudioProgressBar::progressChanged);
}
