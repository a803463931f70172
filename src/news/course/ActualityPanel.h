#pragma once

#include "media/carousel/MediaRow.h"
#include "media/sounds/SoundBar.h"
#include "media/sounds/SoundDownloader.h"
#include "media/web/PdfViewer.h"
#include "quiz/records/Quiz.h"

/// One page of the news carousel: a title, a description, a sound, a document and a row of pictures and
/// videos, each shown only when the item has it.
class ActualityPanel : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MediaRow* mediaRow MEMBER mediaRow REQUIRED)
    Q_PROPERTY(SoundDownloader* soundDownloader MEMBER soundDownloader REQUIRED)
    Q_PROPERTY(SoundBar* soundBar MEMBER soundBar REQUIRED)
    Q_PROPERTY(PdfViewer* pdfviewer MEMBER pdfviewer REQUIRED)
    Q_PROPERTY(QString titleText READ TitleText NOTIFY panelChanged)
    Q_PROPERTY(QString descriptionText READ DescriptionText NOTIFY panelChanged)
    Q_PROPERTY(bool descriptionShown READ IsDescriptionShown NOTIFY panelChanged)
    Q_PROPERTY(bool soundShown READ IsSoundShown NOTIFY panelChanged)
    Q_PROPERTY(bool pdfShown READ IsPdfShown NOTIFY panelChanged)
    Q_PROPERTY(bool mediaShown READ IsMediaShown NOTIFY panelChanged)

public:
    using Behaviour::Behaviour;

    /// Shows the item, and its first picture or video.
    void SetPanel(const RoundData& roundData, const QString& description);
    /// The PDF button.
    Q_INVOKABLE void OpenPdf() const { pdfviewer->OpenWebView(); }

    QString TitleText() const { return m_titleText; }
    QString DescriptionText() const { return m_descriptionText; }
    /// The description, the sound and the PDF button stand together.
    bool IsDescriptionShown() const { return m_descriptionShown; }
    bool IsSoundShown() const { return m_soundShown; }
    bool IsPdfShown() const { return m_pdfShown; }
    bool IsMediaShown() const { return m_mediaShown; }

    MediaRow* mediaRow = nullptr;
    SoundDownloader* soundDownloader = nullptr;
    SoundBar* soundBar = nullptr;
    PdfViewer* pdfviewer = nullptr;

signals:
    void panelChanged();

private:
    QString m_titleText;
    QString m_descriptionText;
    bool m_descriptionShown = false;
    bool m_soundShown = false;
    bool m_pdfShown = false;
    bool m_mediaShown = false;
};
