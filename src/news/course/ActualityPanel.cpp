/*
 * Fills a page in one pass and announces it with a single signal. Each flag is set anew, so a page
 * that comes back from the pool does not show parts of its previous item.
 */
#include "news/course/ActualityPanel.h"

#include "news/Log.h"

void ActualityPanel::SetPanel(const RoundData& roundData, const QString& description)
{
    qCInfo(logNews) << "Setting up Panel";
    m_titleText = roundData.name;
    m_descriptionText = description;
    // Only a first value: a sound or a PDF turns it on even without text.
    m_descriptionShown = !description.isEmpty();

    m_soundShown = !roundData.urlSound.isEmpty();
    if (m_soundShown) {
        m_descriptionShown = true;
        soundDownloader->SetAudio(roundData.urlSound);
        soundBar->InitSoundBar();
    } else {
        soundDownloader->RemoveAudio();
    }

    m_pdfShown = !roundData.urlpdf.isEmpty();
    if (m_pdfShown) {
        m_descriptionShown = true;
        pdfviewer->LinkNewWebView(roundData.urlpdf);
    }

    // The row skips empty URLs, puts pictures before videos and shows the first.
    mediaRow->ShowMedia(roundData.images, roundData.videos);
    m_mediaShown = mediaRow->Count() > 0;
    emit panelChanged();
}
