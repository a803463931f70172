#pragma once

#include "platform/video/VideoPlayer.h"

/// Plays a video of the site by its id through an Invidious instance, without the resolution server. It
/// starts by itself when it becomes active if its player is set to `playOnAwake`. Its tasks must not outlive
/// it.
class InvidiousPlayer : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VideoPlayer* videoPlayer MEMBER videoPlayer REQUIRED)
    Q_PROPERTY(bool automaticInstance MEMBER automaticInstance)
    Q_PROPERTY(QString customInstance MEMBER customInstance)
    Q_PROPERTY(QString itag MEMBER itag)
    Q_PROPERTY(bool useProxy MEMBER useProxy)
    Q_PROPERTY(QString videoId MEMBER videoId)

public:
    using Behaviour::Behaviour;

    Task<> PrepareVideoAsync();
    Task<> PlayVideoAsync();

    QPointer<VideoPlayer> videoPlayer;
    /// Takes the instance from the public directory rather than from `customInstance`.
    bool automaticInstance = true;
    QString customInstance;
    QString itag = "22";
    bool useProxy = false;
    QString videoId;

protected:
    void OnEnable() override;
};
