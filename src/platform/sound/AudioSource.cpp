/*
 * Steers voices that the sound output plays, and works out the position from the clock instead of
 * asking the device. Every jump, start or pause goes through MoveTo, which drops the current voice
 * and, if the source is to play, starts a new one. The source and the output share each voice, so
 * setting its gain or its stopped flag is enough to change what is heard.
 */
#include "platform/sound/AudioSource.h"

#include "platform/Clock.h"

AudioSource::~AudioSource()
{
    // The output shares the voices, so they would play on without their source.
    Silence();
}

void AudioSource::SetClip(const AudioClip& clip)
{
    if (clip == m_clip)
        return;
    // Has to be read before the clip changes, because it depends on the old clip's length.
    const double position = Time();
    m_clip = clip;
    MoveTo(position, IsPlaying());
    emit clipChanged();
}

void AudioSource::SetResource(const QString& resource)
{
    m_resource = resource;
    SetClip(resource.isEmpty() ? AudioClip() : AudioClip::Load(resource));
}

void AudioSource::Play()
{
    // A position at the very end counts as played out: after SetTime(3) on a clip of 3 seconds,
    // playing starts at 0.
    const bool startOver = IsPlaying() || m_position >= Length();
    MoveTo(startOver ? 0 : m_position, true);
}

void AudioSource::Pause()
{
    MoveTo(Time(), false);
}

void AudioSource::Stop()
{
    Silence();
    MoveTo(0, false);
}

void AudioSource::PlayOneShot(const AudioClip& clip, double volumeScale)
{
    if (!clip || !IsActive())
        return;
    const auto voice = std::make_shared<Voice>(clip, 0, Gain() * volumeScale, false);
    // Kept so that later changes of volume, mute or mixer reach the one-shot while it sounds.
    m_oneShots.push_back({voice, volumeScale});
    SoundOutput::Get().Play(voice);
    StartCoroutine(ForgetWhenOver(voice));
}

double AudioSource::Time() const
{
    if (!IsPlaying())
        return m_position;
    const double position = m_position + Clock::Get().RealTime() - m_positionTakenAt;
    // A looping clip of 2 seconds that started at 1.5 stands at 0.5 one second later. Without a
    // loop, the position waits at the end until EndAfter resumes.
    return m_loop ? std::fmod(position, Length()) : std::min(position, Length());
}

void AudioSource::SetTime(double seconds)
{
    MoveTo(seconds, IsPlaying());
}

void AudioSource::SetVolume(double volume)
{
    Assign(m_volume, std::clamp(volume, 0.0, 1.0), &AudioSource::levelChanged);
    ApplyGain();
}

void AudioSource::SetMute(bool mute)
{
    Assign(m_mute, mute, &AudioSource::levelChanged);
    ApplyGain();
}

void AudioSource::SetMixer(AudioMixer* mixer, const QString& group)
{
    // Otherwise the old mixer would go on calling ApplyGain, and setting the same mixer twice
    // would connect it twice.
    if (m_mixer)
        m_mixer->disconnect(this);
    if (mixer)
        connect(mixer, &AudioMixer::volumeChanged, this, &AudioSource::ApplyGain);
    m_group = group;
    Assign(m_mixer, mixer, &AudioSource::levelChanged);
    ApplyGain();
}

double AudioSource::Gain() const
{
    return m_mute ? 0 : m_volume * (m_mixer ? m_mixer->Gain() : 1);
}

void AudioSource::SetLoop(bool loop)
{
    // Read under the old setting: 5 seconds into a looping clip of 2 seconds this is 1, but
    // without the loop it would be 2, the end.
    const double position = Time();
    m_loop = loop;
    MoveTo(position, IsPlaying());
}

void AudioSource::OnEnable()
{
    if (playOnAwake)
        Play();
}

void AudioSource::MoveTo(double seconds, bool playing)
{
    const bool wasPlaying = IsPlaying();
    if (const auto previous = std::exchange(m_voice, nullptr))
        previous->stopped = true;
    // A timer left over from the previous voice would end the new one too early.
    m_ending.Stop();
    m_position = std::clamp(seconds, 0.0, Length());

    // Without a clip, or while inactive, the source only takes the new position.
    if (playing && m_clip && IsActive()) {
        m_positionTakenAt = Clock::Get().RealTime();
        m_voice = std::make_shared<Voice>(m_clip, m_position, Gain(), m_loop);
        SoundOutput::Get().Play(m_voice);
        if (!m_loop)
            m_ending = StartCoroutine(EndAfter(Length() - m_position));
    }
    emit timelineChanged();
    // A jump during playback swaps the voice but leaves the state as it was, so only the timeline
    // signal goes out.
    if (wasPlaying != IsPlaying())
        emit isPlayingChanged();
}

void AudioSource::ApplyGain()
{
    if (m_voice)
        m_voice->gain = float(Gain());
    for (const auto& [voice, volumeScale] : m_oneShots)
        voice->gain = float(Gain() * volumeScale);
}

void AudioSource::Silence()
{
    // Leaves m_voice set, so that MoveTo, called next by Stop, still sees that the clip was
    // playing and reports the change.
    if (m_voice)
        m_voice->stopped = true;
    for (const auto& oneShot : std::exchange(m_oneShots, {}))
        oneShot.voice->stopped = true;
}

Routine AudioSource::EndAfter(double seconds)
{
    co_await WaitForSecondsRealtime(seconds);
    // The device lags a little behind the clock, so the voice is left to run out by itself.
    m_voice = nullptr;
    // All state is settled before the signals, so a handler of finished can call Play and start
    // from the beginning.
    m_position = 0;
    emit timelineChanged();
    emit isPlayingChanged();
    emit finished();
}

Routine AudioSource::ForgetWhenOver(std::shared_ptr<Voice> oneShot)
{
    // The routine holds its own share of the voice while it waits. If Stop has emptied the list by
    // then, nothing is left to erase.
    co_await WaitForSecondsRealtime(oneShot->clip.Length());
    std::erase_if(m_oneShots, [&](const OneShot& other) { return other.voice == oneShot; });
}
