import QtQuick
import Pavira.Localisation
import Pavira.Media
import Pavira.Ui

// A web page over the whole screen: holder.NewWebView(url).
Item {
    readonly property alias holder: holder

    anchors.fill: parent

    WebViewVideos {
        id: holder

        onPageRequested: address => page.open(address)
    }

    Item {
        anchors.fill: parent
        visible: holder.isShown

        WebPageLoader {
            id: page

            anchors.fill: parent
            onProgressed: kind => {
                if (kind === WebviewController.Failed)
                    holder.HideCurrentWebView();
                else if (kind !== WebviewController.Updated)
                    holder.OnLoading(kind === WebviewController.Finished);
            }
        }

        BackButton {
            visible: holder.isPopup
            text: Tr.text("close")
            glyph: "close"
            onClicked: holder.HideCurrentWebView()
        }
    }
}
