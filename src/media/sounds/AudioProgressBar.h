#pragma once

#include "platform/sound/AudioSource.h"

/// Follows how far an audio source has come, and seeks in it.
class AudioProgressBar : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AudioSource* audioSource MEMBER audioSource REQUIRED)
    Q_PROPERTY(double progress READ Progress NOTIFY progressChanged)

public:
    using Behaviour::Behaviour;

    /// 0 to 1.
    double Progress() const { return m_progress; }
    Q_INVOKABLE void SkipToPercent(double pct);

    AudioSource* audioSource = nullptr;

signals:
    void progressChanged();

protected:
    void Awake() override;
    void Update() override;

private:
    double m_progress = 0;
};
