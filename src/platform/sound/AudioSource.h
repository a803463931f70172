#pragma once

#include "platform/Behaviour.h"
#include "platform/sound/AudioMixer.h"
#include "platform/sound/SoundOutput.h"

/// Plays its clip, and one-shots beside it. It runs on the clock's real time, whatever the time scale, and
/// falls silent when it stops being active.
class AudioSource : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString resource READ Resource WRITE SetResource NOTIFY clipChanged)
    Q_PROPERTY(bool hasClip READ HasClip NOTIFY clipChanged)
    Q_PROPERTY(double length READ Length NOTIFY clipChanged)
    Q_PROPERTY(bool isPlaying READ IsPlaying NOTIFY isPlayingChanged)
    Q_PROPERTY(double volume READ Volume WRITE SetVolume NOTIFY levelChanged)
    Q_PROPERTY(bool mute READ IsMuted WRITE SetMute NOTIFY levelChanged)
    Q_PROPERTY(AudioMixer* mixer READ Mixer WRITE SetMixer NOTIFY levelChanged)
    Q_PROPERTY(bool loop READ IsLooping WRITE SetLoop NOTIFY timelineChanged)
    Q_PROPERTY(bool playOnAwake MEMBER playOnAwake)

public:
    using Behaviour::Behaviour;
    ~AudioSource() override;

    const AudioClip& Clip() const { return m_clip; }
    /// A new clip takes over at the position of the old one; no clip stops the playing.
    void SetClip(const AudioClip& clip);
    /// Takes a packaged sound, such as "sounds/right", as the clip.
    void SetResource(const QString& resource);
    QString Resource() const { return m_resource; }
    bool HasClip() const { return bool(m_clip); }
    double Length() const { return m_clip.Length(); }

    /// Goes on from a pause or a chosen position; starts over when already playing.
    Q_INVOKABLE void Play();
    Q_INVOKABLE void Pause();
    /// Rewinds, and cuts the one-shots short too.
    Q_INVOKABLE void Stop();
    /// Plays a clip to its end at this source's level, over whatever else it plays.
    void PlayOneShot(const AudioClip& clip, double volumeScale = 1);
    Q_INVOKABLE void PlayOneShot(const QString& resource) { PlayOneShot(AudioClip::Load(resource)); }

    /// Whether the clip plays; one-shots don't count.
    bool IsPlaying() const { return bool(m_voice); }
    bool IsPlayingOneShot() const { return !m_oneShots.empty(); }
    /// The position in seconds.
    double Time() const;
    void SetTime(double seconds);
    qint64 TimeSamples() const { return qRound64(Time() * m_clip.Frequency()); }
    void SetTimeSamples(qint64 samples) { SetTime(m_clip ? double(samples) / m_clip.Frequency() : 0); }

    /// Linear, 0 to 1.
    double Volume() const { return m_volume; }
    void SetVolume(double volume);
    bool IsMuted() const { return m_mute; }
    void SetMute(bool mute);
    AudioMixer* Mixer() const { return m_mixer; }
    /// Routes the source to a mixer, and to one of its groups if one is named.
    void SetMixer(AudioMixer* mixer, const QString& group = {});
    QString MixerGroup() const { return m_group; }
    /// The factor that volume, mute and mixer make together.
    double Gain() const;
    bool IsLooping() const { return m_loop; }
    void SetLoop(bool loop);

    /// Plays each time the source becomes active.
    bool playOnAwake = false;

signals:
    void clipChanged();
    void isPlayingChanged();
    void levelChanged();
    /// The position jumped, or began or ceased to advance.
    void timelineChanged();
    /// The clip played to its end.
    void finished();

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    struct OneShot {
        std::shared_ptr<Voice> voice;
        double volumeScale;
    };

    void MoveTo(double seconds, bool playing);
    void ApplyGain();
    void Silence();
    Routine EndAfter(double seconds);
    Routine ForgetWhenOver(std::shared_ptr<Voice> oneShot);

    AudioClip m_clip;
    QString m_resource;
    QPointer<AudioMixer> m_mixer;
    QString m_group;
    std::shared_ptr<Voice> m_voice;
    std::vector<OneShot> m_oneShots;
    RoutineHandle m_ending;
    double m_position = 0;
    double m_positionTakenAt = 0;
    double m_volume = 1;
    bool m_mute = false;
    bool m_loop = false;
};
