import QtQuick
import Pavira.Localisation
import Pavira.Media
import Pavira.Ui

// What the browser shows once it is open: the page or the document over the dimmed scene, and the buttons that
// close it. `Browser` builds it at its first link, and keeps it, with the page it loaded, from then on.
Rectangle {
    id: view

    required property WebviewController controller
    /// The loading bar in the middle, which the controller holds from its first link on, before this is built.
    required property Item progress
    readonly property alias page: page

    anchors.fill: parent
    color: controller.isShown ? Theme.violet : Theme.scrim

    InputBlocker {}

    RoundedClip {
        anchors.fill: parent
        anchors.margins: Theme.gap
        anchors.leftMargin: close.width + 2 * Theme.margin
        visible: view.controller.isShown

        WebPageLoader {
            id: page

            anchors.fill: parent
            visible: !view.controller.isPdf
            onProgressed: (kind, share) => {
                if (!view.controller.isPdf)
                    view.controller.OnLoadProgress(kind, share);
            }
            onPdfFound: address => view.controller.OpenPdf(address)
        }

        PdfPages {
            anchors.fill: parent
            visible: view.controller.isPdf
            browser: view.controller
        }
    }

    BackButton {
        id: close

        visible: view.controller.isShown
        text: Tr.text("close")
        glyph: "close"
        onClicked: view.controller.Close()
    }

    Button {
        anchors.horizontalCenter: parent.horizontalCenter
        // Under the loading bar.
        anchors.top: parent.verticalCenter
        anchors.topMargin: view.progress.height / 2 + Theme.margin
        visible: !view.controller.isShown
        text: Tr.text("cancel")
        color: Theme.paper
        onClicked: view.controller.Close()

        BackButtonHelper {}
    }
}
