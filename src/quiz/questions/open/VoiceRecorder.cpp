/*
 * Holds one microphone recording and counts its seconds in a coroutine beside it. `m_recording` is
 * the state: it is set while recording and emptied by `StopRecording`, which also resets the
 * count. At the limit the recorder only emits `timeUp`; the listener has to call `StopRecording`.
 */
#include "quiz/questions/open/VoiceRecorder.h"

#include "audio/MusicManager.h"
#include "platform/Clock.h"
#include "quiz/Log.h"

Result<> VoiceRecorder::StartRecording()
{
    auto started = Microphone::Get().Start(frequency);
    if (!started)
        return started.error();

    m_recording = std::move(*started);
    qCInfo(logQuiz).noquote() << "Name:" << m_recording->DeviceName();
    if (auto* music = MusicManager::Instance())
        music->MuteMusicMixer();
    StartCoroutine(Listening());
    emit recordingChanged();
    return {};
}

QList<float> VoiceRecorder::StopRecording()
{
    if (!m_recording)
        return {};
    StopAllCoroutines();
    QList<float> samples = std::exchange(m_recording, {})->Samples();
    // The count is of seconds begun. Stopping after 2.4 s gives a count of 3, so the list is
    // resized to three seconds and the missing samples become zeros.
    samples.resize(std::exchange(m_seconds, 0) * frequency);

    audioProgress->Close();
    if (auto* music = MusicManager::Instance())
        music->UnmuteMusicMixer();
    emit recordingChanged();
    return samples;
}

Routine VoiceRecorder::Listening()
{
    constexpr int longest = 30;
    audioProgress->maximum = longest;
    audioProgress->Open();
    const double start = Clock::Get().RealTime();
    while (m_seconds < longest) {
        audioProgress->SetValueInSeconds(++m_seconds);
        // Each wait is measured from the start, so delays do not add up: if second 2 begins at
        // 1.05 s, it waits only 0.95 s.
        co_await WaitForSecondsRealtime(start + m_seconds - Clock::Get().RealTime());
    }
    qCInfo(logQuiz) << "after 30 seconds :";
    emit timeUp();
}
