#pragma once

#include "media/videos/ScrubControls.h"

#include <QImage>

/// The video of the quiz screens: a file, shown by its first frame, or a link of the video site, shown by its
/// thumbnail and resolved when it is played. The music is muted from play until the video ends, fails or
/// goes.
class VideoHandler : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VideoPlayer* videoPlayer MEMBER videoPlayer)
    Q_PROPERTY(ScrubControls* scrubControls MEMBER scrubControls)
    Q_PROPERTY(QString url READ Url WRITE SetURL)
    Q_PROPERTY(bool playAutomaticaly MEMBER playAutomaticaly)
    Q_PROPERTY(Stage stage READ CurrentStage NOTIFY stageChanged)
    Q_PROPERTY(QImage thumbnail READ Thumbnail NOTIFY thumbnailChanged)
    Q_PROPERTY(bool thumbnailMissing READ IsThumbnailMissing NOTIFY thumbnailChanged)

public:
    enum Stage {
        Empty,
        Loading, ///< The spinner shows.
        Ready,   ///< The play icon shows.
        Failed,  ///< The play icon shows, to try again.
        Started, ///< Playing, or paused from the strip.
    };
    Q_ENUM(Stage)

    using Behaviour::Behaviour;

    /// Shows the thumbnail or the first frame, now or when the widget becomes active.
    Q_INVOKABLE void SetURL(const QString& videoUrl);
    Q_INVOKABLE void PlayVideo();
    Q_INVOKABLE void ShowScrubControls(bool show);
    Q_INVOKABLE void MuteMixer();
    Q_INVOKABLE void UnmuteMixer();

    /// A link of the video site is kept in its embed form.
    QString Url() const { return m_url; }
    Stage CurrentStage() const { return m_stage; }
    QImage Thumbnail() const { return m_thumbnail; }
    /// The site has no picture of this video.
    bool IsThumbnailMissing() const { return m_thumbnailMissing; }

    VideoPlayer* videoPlayer = nullptr;
    QPointer<ScrubControls> scrubControls;
    /// Plays as soon as the thumbnail or the first frame is shown.
    bool playAutomaticaly = false;

signals:
    void stageChanged();
    void thumbnailChanged();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine GetThumbnail(bool mayPlay);
    Routine DownloadThumbnail();
    Routine Play();
    void PlayVideoFinished();
    void Fail(const Error& error);
    void Rest(Stage stage);

    QString m_url;
    std::optional<QString> m_youtubeId;
    QImage m_thumbnail;
    Stage m_stage = Empty;
    bool m_thumbnailMissing = false;
    bool m_requestThumbnail = false;
    bool m_mutesMusic = false;
    bool m_ready = false;
};
