import QtQuick
import Pavira.Localisation
import Pavira.Media
import Pavira.Platform
import Pavira.Ui

// The in-app browser of a scene. Declare it after the screens that it opens over.
Item {
    readonly property alias controller: controller

    anchors.fill: parent

    WebviewController {
        id: controller

        loadingBar: progress.bar
        onPageRequested: address => page.open(address)
        onLoadFailed: failure.Restart()
    }

    Rectangle {
        anchors.fill: parent
        visible: controller.isOpen
        color: controller.isShown ? Theme.violet : Theme.scrim

        InputBlocker {}

        RoundedClip {
            anchors.fill: parent
            anchors.margins: Theme.gap
            anchors.leftMargin: close.width + 2 * Theme.margin
            visible: controller.isShown

            WebPageLoader {
                id: page

                anchors.fill: parent
                visible: !controller.isPdf
                onProgressed: (kind, share) => { if (!controller.isPdf) controller.OnLoadProgress(kind, share); }
                onPdfFound: address => controller.OpenPdf(address)
            }

            PdfPages {
                anchors.fill: parent
                visible: controller.isPdf
                browser: controller
            }
        }

        BackButton {
            id: close

            visible: controller.isShown
            text: Tr.text("close")
            glyph: "close"
            onClicked: controller.Close()
        }

        LoadingBarView {
            id: progress

            anchors.centerIn: parent
        }

        Button {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: progress.bottom
            anchors.topMargin: Theme.margin
            visible: !controller.isShown
            text: Tr.text("cancel")
            color: Theme.paper
            onClicked: controller.Close()

            BackButtonHelper {}
        }
    }

    Delay {
        id: failure

        seconds: 3
    }

    Card {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        width: notice.implicitWidth + 2 * Theme.margin
        height: Theme.childControl
        visible: failure.running && !controller.isOpen

        Label {
            id: notice

            anchors.centerIn: parent
            text: Tr.text("media_link_unavailable")
            wrap: false
        }
    }
}
