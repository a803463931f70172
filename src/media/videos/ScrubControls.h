#pragma once

#include "platform/video/VideoPlayer.h"
#include "video_resolution/VideoPlayerExtensions.h"

/// The control strip of a `VideoHandler`. Its item is the strip.
class ScrubControls : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VideoPlayer* videoPlayer MEMBER videoPlayer)
    Q_PROPERTY(QQuickItem* volumeSlider MEMBER volumeSlider)
    Q_PROPERTY(
        QQuickItem* descriptionContainer MEMBER descriptionContainer NOTIFY descriptionContainerChanged)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void PlayVideo() { videoPlayer->Play(); }
    Q_INVOKABLE void PauseVideo() { videoPlayer->Pause(); }
    /// Resolves a link of the video site and plays it. The spinner shows while the widget waits for this, and
    /// the strip's button follows the player.
    Task<> PlayYoutubeVideoAsync(const QString& url)
    {
        return VideoPlayerExtensions::PlayYoutubeVideoAsync(videoPlayer, url);
    }
    Q_INVOKABLE void SetDirectAudioVideoPlayer(double volume) { videoPlayer->SetDirectAudioVolume(volume); }
    Q_INVOKABLE void ShowHideVolumeSlider() { volumeSlider->setVisible(!volumeSlider->isVisible()); }
    /// Gives the video the room of the description beside it, or hands it back.
    Q_INVOKABLE void ShowHideFullScreen();

    VideoPlayer* videoPlayer = nullptr;
    QQuickItem* volumeSlider = nullptr;
    QPointer<QQuickItem> descriptionContainer;

signals:
    void descriptionContainerChanged();

protected:
    void OnDisable() override;

private:
    bool m_hidDescription = false;
};
