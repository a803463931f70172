/*
 * Turns decibels into a linear factor: -20 gives 0.1, -80 or less gives 0.
 */
#include "platform/sound/AudioMixer.h"

void AudioMixer::SetVolume(double decibels)
{
    if (std::exchange(m_volume, decibels) != decibels)
        emit volumeChanged();
}

double AudioMixer::Gain() const
{
    return m_volume <= silentVolume ? 0 : std::pow(10, m_volume / 20);
}
