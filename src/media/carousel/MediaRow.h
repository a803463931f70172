#pragma once

#include "media/pictures/ImageDownloader.h"
#include "media/videos/VideoHandler.h"

/// The row of media buttons under a question, an intro, an explanation or a news item. A tap on one shows its
/// medium in the picture or the video widget, and hides the other. Its item is the row; see `MediaCarousel`.
class MediaRow : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ImageDownloader* imageDownloader MEMBER imageDownloader)
    Q_PROPERTY(VideoHandler* videoHandler MEMBER videoHandler)
    Q_PROPERTY(QList<int> kinds READ Kinds NOTIFY mediaChanged)
    Q_PROPERTY(int count READ Count NOTIFY mediaChanged)
    Q_PROPERTY(int selected READ Selected NOTIFY selectedChanged)
    Q_PROPERTY(bool mediumShown READ IsMediumShown NOTIFY selectedChanged)
    Q_PROPERTY(bool leftArrowShown READ IsLeftArrowShown NOTIFY selectedChanged)
    Q_PROPERTY(bool rightArrowShown READ IsRightArrowShown NOTIFY selectedChanged)

public:
    enum Kind { Text, Picture, Video };
    Q_ENUM(Kind)
    struct Medium {
        Kind kind;
        QString content; ///< A URL, or the text itself.
    };

    using Behaviour::Behaviour;

    /// A button for each picture, then for each video, and a tap on the first.
    Q_INVOKABLE void ShowMedia(const QStringList& pictures, const QStringList& videos);
    /// A button for each medium that is not empty. None is tapped, so nothing is shown yet.
    void SetMedia(QList<Medium> media);
    Q_INVOKABLE void Clear() { SetMedia({}); }
    /// Taps a button. That of a text hides both widgets and leaves the showing to `textClicked`.
    Q_INVOKABLE void Click(int index);
    /// Marks a button as the selected one.
    void MediaButtonBaseClick(int index);

    int Count() const { return int(m_media.size()); }
    QList<int> Kinds() const;
    /// -1 until a button is tapped.
    int Selected() const { return m_selected; }
    /// Whether a picture or a video is selected.
    bool IsMediumShown() const { return m_selected >= 0 && m_media[m_selected].kind != Text; }
    bool IsLeftArrowShown() const { return m_selected > 0; }
    bool IsRightArrowShown() const { return m_selected >= 0 && m_selected + 1 < Count(); }

    ImageDownloader* imageDownloader = nullptr;
    VideoHandler* videoHandler = nullptr;

signals:
    void mediaChanged();
    void selectedChanged();
    void textClicked(const QString& text);

private:
    QList<Medium> m_media;
    int m_selected = -1;
};
