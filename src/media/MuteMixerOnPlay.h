#pragma once

#include "platform/Behaviour.h"
#include "platform/sound/AudioMixer.h"

/// Mutes a mixer on request, and restores the level it had when this component started.
class MuteMixerOnAudioPlay : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AudioMixer* mixerToMute MEMBER mixerToMute REQUIRED)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void Mute() { mixerToMute->SetVolume(AudioMixer::silentVolume); }
    Q_INVOKABLE void Unmute() { mixerToMute->SetVolume(m_previousVolume); }

    AudioMixer* mixerToMute = nullptr;

protected:
    void Start() override { m_previousVolume = mixerToMute->Volume(); }

private:
    double m_previousVolume = AudioMixer::fullVolume;
};

/// The same beside a video.
class MuteMixerOnVideoPlay : public MuteMixerOnAudioPlay
{
    Q_OBJECT
    QML_ELEMENT

public:
    using MuteMixerOnAudioPlay::MuteMixerOnAudioPlay;
};
