pragma ComponentBehavior: Bound
import QtQuick
import Pavira.Localisation
import Pavira.Media
import Pavira.Ui

// The pages of the browser's PDF document, one under the other.
Rectangle {
    id: reader

    required property WebviewController browser
    property real zoom: 1
    readonly property real pageWidth: zoom * Math.min(width - 2 * Theme.gap, 900)

    color: Theme.line
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    onVisibleChanged: zoom = 1

    ListView {
        id: pages

        anchors.fill: parent
        contentWidth: Math.max(width, reader.pageWidth + 2 * Theme.gap)
        flickableDirection: Flickable.AutoFlickIfNeeded
        boundsBehavior: Flickable.StopAtBounds
        topMargin: Theme.gap
        bottomMargin: Theme.gap
        spacing: Theme.gap
        model: reader.browser.pdfPageShapes
        onContentWidthChanged: contentX = (contentWidth - width) / 2

        delegate: Item {
            id: slot

            required property int index
            required property real modelData

            width: pages.contentWidth
            height: reader.pageWidth * modelData

            Rectangle {
                anchors.centerIn: parent
                width: reader.pageWidth
                height: parent.height
                color: Theme.paper

                PdfPage {
                    id: page

                    browser: reader.browser
                    page: slot.index
                    width: reader.pageWidth * Viewport.pixelRatio
                }

                ImageView {
                    anchors.fill: parent
                    image: page.image
                }
            }
        }
    }

    // A child opens the documents too: the buttons have a child's size.
    Column {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gap
        spacing: Theme.smallGap

        PictureButton {
            enabled: reader.zoom < 2.5
            text: Tr.text("media_zoom_in")
            glyph: "plus"
            onClicked: reader.zoom += 0.5
        }

        PictureButton {
            enabled: reader.zoom > 0.5
            text: Tr.text("media_zoom_out")
            glyph: "minus"
            onClicked: reader.zoom -= 0.5
        }
    }
}
