import QtQuick
import Pavira.Localisation
import Pavira.Personalisation
import Pavira.Ui

// An item of a picker: ticked when it is on, padlocked and priced until it is bought.
RaisedButton {
    id: button

    required property shopTile tile
    property real size: 128
    readonly property real markSize: Math.max(34, size / 5)

    objectName: `item:${tile.key}`
    text: Tr.text(`shop_item_${tile.key}`)
    width: size
    height: size + Theme.depth
    padding: Theme.smallGap + 2
    radius: size / 6
    color: tile.locked ? Theme.mist : "#EAF7FF"
    borderColor: Theme.green
    borderWidth: tile.selected ? 5 : 0
    Accessible.selected: tile.selected

    contentItem: Item {
        Picture {
            anchors.centerIn: parent
            width: button.size - 2 * button.padding
            height: width
            source: button.tile.icon
        }

        Rectangle {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: -Theme.gap
            width: button.markSize + 6
            height: width
            radius: width / 2
            color: button.tile.locked ? Theme.violet : Theme.green
            scale: button.tile.selected || button.tile.locked ? 1 : 0

            Behavior on scale {
                NumberAnimation { duration: Theme.normal; easing.type: Easing.OutBack }
            }

            Glyph {
                anchors.centerIn: parent
                visible: !button.tile.locked
                name: "check"
                size: button.markSize * 0.7
            }

            Icon {
                anchors.centerIn: parent
                visible: button.tile.locked
                name: "locked"
                size: button.markSize * 0.8
            }
        }

        Coins {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: -4
            visible: button.tile.locked
            amount: button.tile.price
            size: button.size > 150 ? Theme.bodySize : Theme.smallSize
        }
    }
}
