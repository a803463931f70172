#pragma once

#include "media/pictures/ImageFromURL.h"
#include "media/sounds/AudioFromURL.h"
#include "media/videos/VideoFromURL.h"
#include "news/course/ActualityData.h"

/// The news list: a tile for each item that children may see, and the content of the item chosen. It reads
/// the list the first time it is shown.
class ActualityLoader : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ImageFromURL* imageDisplay MEMBER imageDisplay REQUIRED)
    Q_PROPERTY(VideoFromURL* videoPlayer MEMBER videoPlayer REQUIRED)
    Q_PROPERTY(AudioFromURL* audioPlayer MEMBER audioPlayer REQUIRED)
    Q_PROPERTY(Stage stage READ CurrentStage NOTIFY stageChanged)
    Q_PROPERTY(bool listShown READ IsListShown NOTIFY listChanged)
    Q_PROPERTY(QStringList tileTitles READ TileTitles NOTIFY listChanged)
    Q_PROPERTY(QStringList tileCovers READ TileCovers NOTIFY listChanged)
    Q_PROPERTY(int shownTile READ ShownTile NOTIFY contentChanged)
    Q_PROPERTY(QString title READ Title NOTIFY contentChanged)
    Q_PROPERTY(QString description READ Description NOTIFY contentChanged)
    Q_PROPERTY(bool pdfShown READ IsPdfShown NOTIFY contentChanged)
    Q_PROPERTY(bool urlShown READ IsUrlShown NOTIFY contentChanged)
    Q_PROPERTY(bool mediaShown READ IsMediaShown NOTIFY contentChanged)

public:
    enum Stage { Loading, Shown, Empty, Failed };
    Q_ENUM(Stage)

    using Behaviour::Behaviour;

    Q_INVOKABLE void ResetActualityDisplay();
    /// Reads the list again and builds the screen anew.
    Q_INVOKABLE void GetActuality();
    void ProcessActuality();
    void FillActualityContent(const ActualityData& item);
    /// Hides the media and the description.
    void ResetActuality();

    /// A tap on a tile.
    Q_INVOKABLE void ShowTile(int tile);
    Q_INVOKABLE void OpenPdf() const;
    Q_INVOKABLE void OpenUrl() const;

    Stage CurrentStage() const { return m_stage; }
    /// With two items or more.
    bool IsListShown() const { return m_listShown; }
    QStringList TileTitles() const;
    QStringList TileCovers() const;
    /// -1 when the item shown has no tile.
    int ShownTile() const { return m_tiles.indexOf(m_shown); }
    QString Title() const { return m_title; }
    QString Description() const { return m_description; }
    bool IsPdfShown() const { return !m_pdfURL.isEmpty(); }
    bool IsUrlShown() const { return !m_webURL.isEmpty(); }
    /// A picture or a video.
    bool IsMediaShown() const { return m_mediaShown; }

    ImageFromURL* imageDisplay = nullptr;
    VideoFromURL* videoPlayer = nullptr;
    AudioFromURL* audioPlayer = nullptr;
    QList<ActualityData> actualityList;

signals:
    void stageChanged();
    void listChanged();
    void contentChanged();

protected:
    void OnEnable() override;

private:
    Routine DoGetActuality();
    void SetStage(Stage stage) { Assign(m_stage, stage, &ActualityLoader::stageChanged); }

    QList<int> m_tiles; ///< The index in `actualityList` of each tile's item.
    int m_shown = -1;
    QString m_title;
    QString m_description;
    QString m_pdfURL;
    QString m_webURL;
    Stage m_stage = Loading;
    bool m_listShown = false;
    bool m_mediaShown = false;
    bool m_read = false;
};
