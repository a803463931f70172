import QtQuick
import Pavira.Media
import Pavira.Ui

// Pictures and videos, one at a time: row.ShowMedia(pictures, videos). With two or more, their buttons and arrows
// stand under them. Children lie in the media's place, for a text that has a button in the row.
Item {
    id: carousel

    default property alias content: stage.data
    readonly property alias row: row
    readonly property alias imageDownloader: picture.downloader
    readonly property alias videoHandler: video.handler
    property alias descriptionContainer: video.descriptionContainer

    implicitWidth: 640
    implicitHeight: 460

    MediaRow {
        id: row

        imageDownloader: picture.downloader
        videoHandler: video.handler
    }

    Item {
        id: stage

        width: parent.width
        height: parent.height - (row.count > 1 ? buttons.height + Theme.smallGap : 0)

        FullscreenStage {
            id: screen

            ImageDownloaderView {
                id: picture

                anchors.fill: parent
                visible: false
                onVisibleChanged: if (!visible) screen.fullscreen.SwitchToNormal()

                FullscreenButton {
                    x: picture.paintedRect.right - width - Theme.smallGap
                    y: picture.paintedRect.bottom - height - Theme.smallGap
                    visible: !picture.empty || screen.fullscreen.isFullscreen
                    size: Theme.childControl
                    fullscreen: screen.fullscreen
                }
            }
        }

        VideoHandlerView {
            id: video

            anchors.fill: parent
            visible: false
        }
    }

    MediaButtons {
        id: buttons

        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 2 * (arrowSize + Theme.gap) + row.count * (Theme.childControl + Theme.smallGap))
        visible: row.count > 1
        row: row
    }
}
