/*
 * Translates between the sliders' scale and the audio manager's, which is a hundred times smaller.
 * A move sets one volume in the manager, then all three are read back and announced together, so
 * the sliders follow the manager and not the raw input.
 */
#pragma once

#include "audio/AudioManager.h"
#include "foundation/ServiceLocator.h"

/// A form with a slider for each of the three volumes, which `VolumeSliders` shows.
class VolumeForm : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(int sliderMaximum READ SliderMaximum CONSTANT)
    Q_PROPERTY(double voice MEMBER m_voice NOTIFY volumesChanged)
    Q_PROPERTY(double music MEMBER m_music NOTIFY volumesChanged)
    Q_PROPERTY(double effect MEMBER m_effect NOTIFY volumesChanged)

public:
    using Behaviour::Behaviour;

    // A slider moved. The volume follows at once, and is not stored yet.
    Q_INVOKABLE void UpdateVoice(double value) { Move(&AudioManager::SetVoiceVolume, value); }
    Q_INVOKABLE void UpdateMusic(double value) { Move(&AudioManager::SetMusicVolume, value); }
    Q_INVOKABLE void UpdateEffect(double value) { Move(&AudioManager::SetEffectVolume, value); }
    int SliderMaximum() const { return 100; }

signals:
    void volumesChanged();

protected:
    // Looked up on each use and not null-checked, so the service must be registered before the
    // form shows or moves a volume.
    static AudioManager* Audio() { return ServiceLocator::GetService<AudioManager>(); }

    // A derived form has to call this to show the current volumes; until then, or until a slider
    // moves, all three read 0.
    void ShowVolumes()
    {
        m_voice = Audio()->VoiceVolume() * SliderMaximum();
        m_music = Audio()->MusicVolume() * SliderMaximum();
        m_effect = Audio()->EffectVolume() * SliderMaximum();
        emit volumesChanged();
    }

private:
    // A slider at 50 sets a volume of 0.5.
    void Move(void (AudioManager::*setVolume)(double), double value)
    {
        (Audio()->*setVolume)(value / SliderMaximum());
        ShowVolumes();
    }

    double m_voice = 0;
    double m_music = 0;
    double m_effect = 0;
};
