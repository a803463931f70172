import QtQuick
import QtWebEngine
import Pavira.Media

// The only file that needs the web engine, which is large: open it through a WebPageLoader.
WebEngineView {
    id: page

    signal progressed(int kind, real progress)
    signal pdfFound(url address)

    function open(address: url) {
        if (url === address)
            reload();
        else
            url = address;
    }

    audioMuted: !visible
    settings.errorPageEnabled: false
    settings.pdfViewerEnabled: false
    settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes
    onContextMenuRequested: request => request.accepted = true
    onNewWindowRequested: request => { if (request.userInitiated) url = request.requestedUrl; }
    onLoadProgressChanged: progressed(WebviewController.Updated, loadProgress / 100)
    onLoadingChanged: load => {
        if (load.status === WebEngineView.LoadStartedStatus)
            progressed(WebviewController.Started, 0);
        else if (load.status === WebEngineView.LoadSucceededStatus)
            progressed(WebviewController.Finished, 1);
        else if (load.status === WebEngineView.LoadFailedStatus)
            progressed(WebviewController.Failed, 0);
    }

    // Nothing is ever saved: a download that is not accepted is dropped.
    Connections {
        target: page.profile

        function onDownloadRequested(download) {
            if (download.mimeType === "application/pdf")
                page.pdfFound(download.url);
            else
                page.progressed(WebviewController.Failed, 0);
        }
    }
}
