#pragma once

#include "platform/video/VideoPlayer.h"

/// Tells the scene each time a video plays to its end.
class VideoPlayerController : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VideoPlayer* videoPlayer MEMBER videoPlayer REQUIRED)

public:
    using Behaviour::Behaviour;

    VideoPlayer* videoPlayer = nullptr;

signals:
    void videoEnd();

protected:
    void Awake() override
    {
        connect(videoPlayer, &VideoPlayer::finished, this, &VideoPlayerController::videoEnd);
    }
};
