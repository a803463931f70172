#pragma once

#include "media/AMediaLoader.h"
#include "platform/video/VideoPlayer.h"

/// The video of a news item. It plays a link of the video site from the resolution server's direct stream.
/// Setting the URL that it already has changes nothing.
class VideoFromURL : public AMediaLoader
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VideoPlayer* videoPlayer MEMBER videoPlayer)
    Q_PROPERTY(bool stillShown READ IsStillShown NOTIFY changed)
    Q_PROPERTY(bool seeking READ IsSeeking NOTIFY changed)
    Q_PROPERTY(QSizeF area MEMBER m_area NOTIFY changed)
    Q_PROPERTY(float margin READ Margin NOTIFY changed)

public:
    using AMediaLoader::AMediaLoader;

    /// After a failure, this loads the video again first.
    Q_INVOKABLE void PlayVideo();
    Q_INVOKABLE void PauseVideo() { videoPlayer->Pause(); }
    Q_INVOKABLE void ResetVideo();
    Q_INVOKABLE void SkipToPct(float pct);

    /// The still picture stands in for a video that is not under way.
    bool IsStillShown() const { return m_stillShown; }
    bool IsSeeking() const { return m_seeking; }
    /// The share of `area`'s width left free on each side.
    float Margin() const;

    VideoPlayer* videoPlayer = nullptr;

signals:
    void changed();

protected:
    void FollowURL() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Reload(bool thenPlay);
    Routine Load(bool thenPlay);

    QString m_followed;
    QSizeF m_area;
    bool m_stillShown = true;
    bool m_seeking = false;
};
