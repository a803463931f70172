/*
 * Turns the player's time into a share of its length for the scene to bind to, and turns a share
 * back into a time to seek to.
 */
#pragma once

#include "platform/video/VideoPlayer.h"

/// Follows how far a video has come, and seeks in it.
class VideoProgressBar : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VideoPlayer* videoPlayer MEMBER videoPlayer REQUIRED)
    Q_PROPERTY(double progress READ Progress NOTIFY progressChanged)

public:
    using Behaviour::Behaviour;

    /// 0 to 1.
    double Progress() const { return m_progress; }
    Q_INVOKABLE void SkipToPct(float pct) { videoPlayer->SetTime(float(videoPlayer->Length()) * pct); }

    VideoPlayer* videoPlayer = nullptr;

signals:
    void progressChanged();

protected:
    void Awake() override
    {
        connect(videoPlayer, &VideoPlayer::timeChanged, this, [this] {
            const double length = videoPlayer->Length();
            // The length may be 0, which gives 0 instead of a division by zero. Time 3 of length
            // 12 gives 0.25.
            Assign(m_progress, length > 0 ? videoPlayer->Time() / length : 0,
                   &VideoProgressBar::progressChanged);
        });
    }

private:
    double m_progress = 0;
};
