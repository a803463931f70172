pragma ComponentBehavior: Bound
import QtQuick
import Pavira.Personalisation
import Pavira.Ui

// One room with its furniture. Children are its fixtures, placed like the furniture on a stage of 1280 × 800.
Item {
    id: room

    required property string name
    required property ShopDialogs dialogs
    default property alias fixtures: stage.data
    readonly property alias picker: picker
    readonly property real stageY: (height - 800) / 2
    readonly property real floorY: stageY + 470

    signal shown

    objectName: name
    anchors.fill: parent
    visible: false
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    RoomPersonalization {
        id: picker

        objectName: room.name
        catalogue: room.name
        room: room
        saveFile: room.name
        lockFile: `${room.name}Lock`
        buyPopup: room.dialogs.buyPopup
        notEnoughMoneyPopup: room.dialogs.notEnoughMoneyPopup
        onShown: room.shown()
        onOffered: item => room.dialogs.offer(picker, item)
    }

    Wallpaper {
        width: parent.width
        height: room.floorY
        source: picker.wallpaper
    }

    Wallpaper {
        y: room.floorY
        width: parent.width
        height: parent.height - y
        source: "qrc:/img/house/floor.svg"
    }

    Rectangle {
        y: room.floorY - height + 4
        width: parent.width
        height: 20
        color: "#C98A4B"
    }

    Item {
        id: stage

        x: (room.width - 1280) / 2
        y: room.stageY
    }

    Repeater {
        model: picker.objects

        Picture {
            required property shopTile tile

            objectName: `${tile.type}/${tile.key}`
            x: stage.x + tile.rect.x
            y: stage.y + tile.rect.y
            width: tile.rect.width
            height: tile.rect.height
            source: visible ? tile.icon : ""
            visible: scale > 0
            scale: tile.selected ? 1 : 0
            transformOrigin: Item.Bottom

            Behavior on scale {
                enabled: room.visible

                NumberAnimation { duration: Theme.normal; easing.type: Easing.OutBack }
            }
        }
    }

    Rectangle {
        width: parent.width
        height: room.stageY + 18
        color: "#A96C35"
    }
}
