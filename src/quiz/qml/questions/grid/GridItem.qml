import QtQuick
import Pavira.Media
import Pavira.Quiz
import Pavira.Ui

// An item's tile: its text or its picture, a padlock if it is given, and at the end its mark.
DragHandeler {
    id: tile

    objectName: "item:" + item.itemId
    Accessible.role: Accessible.Button
    Accessible.name: item.text

    Card {
        id: face

        anchors.fill: parent
        radius: Theme.smallRadius
        scale: tile.pressed ? 1.08 : 1
        color: tile.item.judged ? (tile.item.correct ? Theme.green : Theme.red) : tile.item.locked ? Theme.line : Theme.sun

        Label {
            anchors.fill: parent
            anchors.margins: Theme.smallGap
            visible: tile.item.text
            text: tile.item.text
            size: Theme.headingSize
            bold: true
            color: Theme.textOn(face.color)
            horizontalAlignment: Text.AlignHCenter
        }

        ImageDownloaderView {
            anchors.fill: parent
            anchors.margins: Theme.smallGap
            visible: tile.item.pictureUrl
            url: tile.item.pictureUrl
            onVisibleChanged: if (visible && downloader.failed) downloader.SetImage(url)
        }

        Icon {
            x: -4
            y: -4
            visible: tile.item.locked
            name: "locked"
            size: 34
        }

        ResultMark {
            objectName: (good ? "right:" : "wrong:") + tile.item.itemId
            x: parent.width - width + Theme.smallGap
            y: -Theme.smallGap
            visible: tile.item.judged
            good: tile.item.correct
            size: 44
        }
    }
}
