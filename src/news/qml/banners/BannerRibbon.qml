import QtQuick
import Pavira.Media
import Pavira.News
import Pavira.Ui

// One announcement at a time, sliding across its parent from right to left. A tap opens its details.
Pressable {
    id: ribbon

    required property AInfoElementHandler handler
    property color color: Theme.paper
    property color edge: Theme.violet
    property real startDelay: 0 // Seconds before the first crossing.
    // It ends the crossing under way, and the next waits.
    property bool resting: false
    // Shown before the picture, such as the cake of a birthday.
    property alias decoration: decoration.data
    readonly property ImageDownloader downloader: picture.downloader
    readonly property MovingBanner mover: mover

    visible: handler.shown
    text: handler.text
    property real widest: 720

    width: Math.min(row.implicitWidth + 2 * Theme.gap, widest)
    height: 72
    padding: 0

    background: Rectangle {
        radius: height / 2
        color: ribbon.color
        border.color: ribbon.edge
        border.width: 4
        scale: ribbon.down ? 0.97 : 1
    }

    contentItem: Item {
        Row {
            id: row

            anchors.verticalCenter: parent.verticalCenter
            x: Theme.gap
            spacing: Theme.smallGap

            Item {
                id: decoration

                // Stays visible, so that its child's own visibility decides.
                width: children.length > 0 && children[0].visible ? children[0].width : 0
                height: 56
            }

            ImageDownloaderView {
                id: picture

                width: 84
                height: 56
            }

            Label {
                width: Math.min(implicitWidth, ribbon.widest - 2 * Theme.gap - (picture.visible ? picture.width : 0)
                                - decoration.width - 2 * row.spacing)
                height: 64
                text: ribbon.handler.text
                size: Theme.smallSize + 2
                minimumSize: 18
                bold: true
                maximumLineCount: 2
            }
        }
    }

    onClicked: handler.OnClick()

    MovingBanner {
        id: mover

        canvas: ribbon.parent
        timeOfTravel: 16
        interval: 2
        startDelay: ribbon.startDelay
        resting: ribbon.resting
        onJourneyEnd: ribbon.handler.SelectElement()
    }
}
