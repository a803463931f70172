import QtQuick
import Pavira.Media

// A web view that is made at its first open().
Loader {
    id: loader

    signal progressed(int kind, real progress)
    signal pdfFound(url address)

    function open(address: url) {
        source = "WebPage.qml";
        if (item)
            item.open(address); // qmllint disable type
        else
            progressed(WebviewController.Failed, 0);
    }

    Connections {
        target: loader.item

        function onProgressed(kind: int, progress: real) { loader.progressed(kind, progress); }
        function onPdfFound(address: url) { loader.pdfFound(address); }
    }
}
