#pragma once

#include "platform/native/Microphone.h"
#include "platform/sound/Mixdown.h"
#include "ui/LoadingBar.h"

/// Records the child's voice for at most 30 s, over muted music, and counts the seconds on a bar.
class VoiceRecorder : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LoadingBar* audioProgress MEMBER audioProgress)
    Q_PROPERTY(bool recording READ IsRecording NOTIFY recordingChanged)

public:
    static constexpr int frequency = Mixdown::frequency;

    using Behaviour::Behaviour;

    /// Without a microphone it fails, and changes nothing.
    Result<> StartRecording();
    /// Gives the samples of every second that was begun; silence stands in for those not heard.
    QList<float> StopRecording();

    bool IsRecording() const { return bool(m_recording); }

    LoadingBar* audioProgress = nullptr;

signals:
    void recordingChanged();
    /// The recording is as long as it may be: stop it.
    void timeUp();

private:
    Routine Listening();

    std::unique_ptr<Microphone::Recording> m_recording;
    int m_seconds = 0;
};
