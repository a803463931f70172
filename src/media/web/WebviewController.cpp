/*
 * Sends a link down one of two ways: a web page goes to the view through pageRequested, a PDF is
 * downloaded here. Both report to OnLoadProgress, which moves the bar, shows the result and mutes
 * the music, or closes on failure. Begin prepares either load, and once Close has cleared m_open,
 * late reports are ignored.
 */
#include "media/web/WebviewController.h"

#include "audio/MusicManager.h"
#include "media/Log.h"
#include "media/web/WebAddress.h"
#include "platform/Http.h"
#include "platform/ServiceKey.h"

namespace {

/// A file named so, or the bucket's "PDF/<id>/pdf".
bool LooksLikePdf(const QUrl& address)
{
    // The path leaves out the query, and lower case lets "/PDF/12/pdf" match both "/pdf/" and the
    // "/pdf" ending.
    const QString path = address.path().toLower();
    return path.endsWith(".pdf") || (path.contains("/pdf/") && path.endsWith("/pdf"));
}

} // namespace

void WebviewController::OpenLink(const QString& url)
{
    if (url.isEmpty())
        return;
    const QUrl address = WebAddress(url);
    if (address.isEmpty()) {
        emit loadFailed();
    } else if (LooksLikePdf(address)) {
        OpenPdf(address);
    } else {
        PrepareWebEngine();
        Begin();
        emit changed();
        // The web engine sends no header of ours: a page of the device's services takes the key with it.
        emit pageRequested(ServiceKey::Get().Carried(address));
    }
}

void WebviewController::OpenPdf(const QUrl& address)
{
    Begin();
    m_shown = false;
    m_isPdf = true;
    emit changed();
    StartCoroutine(DownloadPdf(address));
}

void WebviewController::Close()
{
    m_progress.reset();
    m_open = m_shown = false;
    DropPdf();
    emit changed();
    if (auto* music = MusicManager::Instance())
        music->UnmuteMusicMixer();
}

void WebviewController::OnLoadProgress(ProgressKind kind, double progress)
{
    if (!m_open)
        return;
    // Begin has already made a bar for the first load; this one serves a further load in a browser
    // still open, since Finished removed the bar.
    if (kind == Started && !m_progress)
        m_progress.emplace(loadingBar);
    if (m_progress)
        m_progress->SetValue(float(progress * 100));

    if (kind == Failed) {
        qCCritical(logMedia) << "The link cannot be shown";
        // Closed first, so that whoever hears loadFailed finds the browser closed.
        Close();
        emit loadFailed();
    } else if (kind == Finished) {
        m_progress.reset();
        Assign(m_shown, true, &WebviewController::changed);
        if (auto* music = MusicManager::Instance())
            music->MuteMusicMixer();
    }
}

void WebviewController::Begin()
{
    DropPdf();
    m_open = true;
    m_progress.emplace(loadingBar);
}

void WebviewController::DropPdf()
{
    // A download still under way must not fill m_pdf after this.
    StopAllCoroutines();
    m_isPdf = false;
    m_pdf = {};
    emit pdfChanged();
}

Routine WebviewController::DownloadPdf(QUrl address)
{
    const auto report = [this](double share) { OnLoadProgress(Updated, share); };
    const auto response =
        co_await Http::Send({.url = address.toString(QUrl::FullyEncoded), .onProgress = report});
    const auto pdf = response ? PdfFile::FromData(response->body) : response.error();
    if (!pdf)
        qCCritical(logMedia) << pdf.error();
    // A failure leaves an empty document. The pages are announced before Finished turns isShown
    // on.
    m_pdf = pdf.value_or({});
    emit pdfChanged();
    OnLoadProgress(pdf ? Finished : Failed, 1);
}
