#include "media/web/WebViewVideos.h"

#include "foundation/ServiceLocator.h"
#include "media/Log.h"
#include "media/web/WebAddress.h"
#include "platform/ServiceKey.h"

WebViewVideos* WebViewVideos::Instance()
{
    return ServiceLocator::FindService<WebViewVideos>();
}

void WebViewVideos::NewWebView(const QString& url)
{
    const QUrl address = WebAddress(url);
    if (address.isEmpty())
        return;
    PrepareWebEngine();
    m_address = address;
    m_shown = true;
    m_popup = false;
    emit changed();
    // As for the controller's pages: the web engine sends no header of ours.
    emit pageRequested(ServiceKey::Get().Carried(address));
    Report("Webview urls:");
    Report("Webview is being displayed : ");
}

void WebViewVideos::HideCurrentWebView()
{
    if (m_shown)
        Report("Webview is hidden : ");
    Assign(m_shown, false, &WebViewVideos::changed);
}

void WebViewVideos::SetFullScreen()
{
    Assign(m_popup, !m_address.isEmpty(), &WebViewVideos::changed);
}

void WebViewVideos::OnLoading(bool finished) const
{
    Report(finished ? "Webview has finished loading :" : "Webview is loading :");
}

// The query is left out: it may carry a download token.
void WebViewVideos::Report(const char* event) const
{
    qCInfo(logMedia).noquote() << event + m_address.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
}
