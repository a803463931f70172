#pragma once

#include "media/videos/VideoHandler.h"
#include "platform/sound/AudioSource.h"

/// The player bar of a sound, which plays over muted music. Each time it becomes active it rewinds, and
/// starts once the sound has come, unless the quiz tutorial runs, `clickOnStart` is set or its video is
/// shown.
class SoundBar : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AudioSource* audioSource MEMBER audioSource)
    Q_PROPERTY(bool clickOnStart MEMBER clickOnStart)
    Q_PROPERTY(VideoHandler* videoHandler MEMBER videoHandler)
    Q_PROPERTY(double scrollbar READ Scrollbar NOTIFY scrollbarChanged)
    Q_PROPERTY(QString durationText READ DurationText NOTIFY durationTextChanged)

public:
    using Behaviour::Behaviour;

    /// 75.4 gives "1:15".
    static QString ConvertTime(float time);

    /// Makes the bar follow its source. Calling it again does no harm.
    Q_INVOKABLE void InitSoundBar();
    Q_INVOKABLE void Play();
    Q_INVOKABLE void Pause() { audioSource->Pause(); }
    Q_INVOKABLE void Stop() { audioSource->Stop(); }
    /// Seeks to a share of the length, cut down to a whole second.
    Q_INVOKABLE void UpdateTime(double value);
    /// The scrollbar is pressed, and let go.
    Q_INVOKABLE void OnPointerDown() { Pause(); }
    Q_INVOKABLE void OnPointerUp() { Play(); }
    Q_INVOKABLE void ResetScrollbar() { Assign(m_scrollbar, 0, &SoundBar::scrollbarChanged); }
    Q_INVOKABLE void ResetDurationText() { ShowTimes(0, 0); }

    /// 0 to 1.
    double Scrollbar() const { return m_scrollbar; }
    /// "1:15 / 3:02".
    QString DurationText() const { return m_durationText; }

    AudioSource* audioSource = nullptr;
    bool clickOnStart = false;
    QPointer<VideoHandler> videoHandler;

signals:
    void scrollbarChanged();
    void durationTextChanged();

protected:
    void Awake() override { InitSoundBar(); }
    void OnEnable() override;
    void Update() override;

private:
    void ShowPosition();
    void ShowTimes(double position, double length);
    Routine PlayAutomatically();

    double m_scrollbar = 0;
    QString m_durationText;
};
