/*
 * Hands the kept address to the scene's browser or to the device's.
 */
#include "media/web/PdfViewer.h"

#include "media/Log.h"
#include "media/web/WebAddress.h"
#include "media/web/WebviewController.h"
#include "platform/native/UrlOpener.h"

void PdfViewer::OpenWebView() const
{
    if (auto* browser = WebviewController::Instance())
        browser->OpenLink(m_urlPdf);
    else
        qCCritical(logMedia) << "This scene has no browser";
}

void PdfViewer::OpenWebPage() const
{
    // `WebAddress` has already logged a link it turns down, so nothing more happens here.
    if (const QUrl address = WebAddress(m_urlPdf); !address.isEmpty())
        UrlOpener::Get().Open(address);
}
