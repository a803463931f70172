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
        // Told before the page is asked for.
        onChanged: {
            if (controller.isOpen && view.status === Loader.Null)
                view.setSource("BrowserView.qml", {controller: controller, progress: progress});
        }
        onPageRequested: address => (view.item as BrowserView).page.open(address)
        onLoadFailed: failure.Restart()
    }

    Item {
        anchors.fill: parent
        visible: controller.isOpen

        // Built at the first link: most visits open none.
        Loader {
            id: view

            anchors.fill: parent
        }

        LoadingBarView {
            id: progress

            anchors.centerIn: parent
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
