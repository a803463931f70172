pragma ComponentBehavior: Bound
import QtQuick
import Pavira.Localisation
import Pavira.Media
import Pavira.Quiz
import Pavira.Ui

// A picture in a white frame, as large as `room` allows, under the cells of its question.
Card {
    id: frame

    required property APictureGridHandler handler
    property alias url: picture.url
    property size room
    readonly property real inset: Theme.smallGap
    readonly property real aspect: picture.empty ? 1 : picture.downloader.aspectRatio

    width: Math.min(room.width - 2 * inset, (room.height - 2 * inset) * aspect) + 2 * inset
    height: (width - 2 * inset) / aspect + 2 * inset
    radius: Theme.smallRadius
    color: Theme.paper
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    // Another look at the statement drops a download that is under way.
    onVisibleChanged: if (visible && picture.downloader.failed) picture.downloader.SetImage(url)

    ZoomView {
        anchors.fill: parent
        anchors.margins: frame.inset
        enabled: frame.handler.acceptsInput
        zoom: frame.handler.zoom

        ImageDownloaderView {
            id: picture

            anchors.fill: parent
        }

        Repeater {
            model: frame.handler.side * frame.handler.side

            Pressable {
                id: cell

                required property int index
                readonly property int side: frame.handler.side
                readonly property int mark: frame.handler.marks[index] ?? APictureGridHandler.Unmarked
                readonly property bool wrong: mark === APictureGridHandler.Wrong

                objectName: frame.objectName + ":" + index
                x: index % side * width
                y: Math.floor(index / side) * height
                width: picture.width / side
                height: picture.height / side
                text: Tr.text("picture_cell", [index + 1])
                sound: "pop"
                onClicked: frame.handler.ChangeState(index)

                // A dark line inside a light one shows on any picture.
                background: Rectangle {
                    color: cell.down ? Qt.alpha(Theme.paper, 0.4) : "transparent"
                    border.color: Qt.alpha(Theme.paper, 0.8)
                    border.width: 1

                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 1
                        color: "transparent"
                        border.color: Theme.shadow
                    }
                }

                Rectangle {
                    objectName: "selected:" + cell.objectName
                    anchors.fill: parent
                    anchors.margins: 3
                    visible: cell.mark !== APictureGridHandler.Unmarked
                    radius: Math.min(Theme.radius, width / 4)
                    color: Qt.alpha(Theme.paper, 0.15)
                    border.color: cell.wrong ? Theme.red : Theme.violet
                    border.width: 7

                    ResultMark {
                        objectName: "wrong:" + cell.objectName
                        anchors.centerIn: parent
                        visible: cell.wrong
                        size: Math.min(80, 0.7 * Math.min(cell.width, cell.height))
                    }
                }
            }
        }
    }
}
