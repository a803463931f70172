pragma ComponentBehavior: Bound
import QtQuick
import Pavira.Localisation
import Pavira.Personalisation
import Pavira.Ui

// The inside of the avatar's house: its rooms, and the tray from which the open one is furnished.
Panel {
    id: house

    required property ShopDialogs dialogs
    readonly property list<RoomPersonalization> pickers: [hall.picker, bedroom.picker, kitchen.picker]
    readonly property RoomPersonalization hallPicker: hall.picker
    readonly property CharacterController resident: avatar.controller
    property RoomPersonalization picker: hall.picker
    readonly property alias doors: doors
    readonly property alias tray: tray
    readonly property alias coins: coins

    signal finished

    objectName: "House"

    Item {
        anchors.fill: parent

        Room {
            id: hall

            name: "hall"
            dialogs: house.dialogs
            onShown: house.picker = hall.picker

            Picture { x: 290; y: 120; width: 310; height: 232; source: shown ? "qrc:/img/house/hall/window.svg" : "" }
            Picture { x: 330; y: 520; width: 640; height: 120; source: shown ? "qrc:/img/house/hall/rug.svg" : "" }
        }

        Room {
            id: bedroom

            name: "bedroom"
            dialogs: house.dialogs
            onShown: house.picker = bedroom.picker

            Picture { x: 220; y: 120; width: 310; height: 232; source: shown ? "qrc:/img/house/bedroom/window.svg" : "" }
            Picture { x: 400; y: 525; width: 640; height: 120; source: shown ? "qrc:/img/house/bedroom/rug.svg" : "" }
        }

        Room {
            id: kitchen

            name: "kitchen"
            dialogs: house.dialogs
            onShown: house.picker = kitchen.picker

            Picture { x: 30; y: 102; width: 400; height: 420; source: shown ? "qrc:/img/house/kitchen/counter.svg" : "" }
        }
    }

    Avatar {
        id: avatar

        x: (house.width - 1280) / 2 + 210
        y: (house.height - 800) / 2 + 335
    }

    Connections {
        target: house.picker

        function onBought() {
            avatar.controller.SetState("happy");
        }
    }

    BackButton {
        onClicked: {
            house.picker.Quit();
            house.finished();
        }
    }

    Row {
        id: doors

        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.margin
        spacing: Theme.gap

        Door { text: Tr.text("room_hall"); iconName: "couch-and-lamp"; picker: hall.picker }
        Door { text: Tr.text("room_bedroom"); iconName: "bed"; picker: bedroom.picker }
        Door { text: Tr.text("room_kitchen"); iconName: "cooking"; picker: kitchen.picker }
    }

    Coins {
        id: coins

        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.margin
        amount: house.picker.kidsMoney
    }

    FurnitureTray {
        id: tray

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap
        picker: house.picker
        onValidated: house.finished()
    }

    // A tap meant for the menu behind must not furnish the room, or open an offer, while the house fades.
    InputBlocker { visible: house.opacity < 1 }

    component Door: PictureButton {
        required property RoomPersonalization picker

        size: 80
        color: picker === house.picker ? Theme.sky : Theme.paper
        borderColor: Theme.violet
        borderWidth: picker === house.picker ? 4 : 0
        onClicked: {
            house.picker.Quit();
            picker.Open();
        }
    }
}
