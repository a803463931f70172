pragma ComponentBehavior: Bound
import QtQuick
import Pavira.Localisation
import Pavira.Personalisation
import Pavira.Ui

// A room's categories and items in one row, low enough to leave the room in sight.
Card {
    id: tray

    required property RoomPersonalization picker

    signal validated

    width: 1280 - 2 * Theme.gap
    height: 144
    color: Theme.paper

    Rectangle {
        id: drawer

        anchors.left: parent.left
        width: types.width + 2 * Theme.gap
        height: parent.height
        radius: parent.radius
        color: Theme.violet

        Row {
            id: types

            anchors.centerIn: parent
            spacing: Theme.smallGap + 2

            Repeater {
                model: tray.picker.typeTiles

                TypeTile {
                    picker: tray.picker
                    borderColor: Theme.paper
                }
            }
        }
    }

    Row {
        anchors.left: drawer.right
        anchors.leftMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap + 4

        Repeater {
            model: tray.picker.choiceTiles

            ChoiceTile {
                size: Theme.pictureControl
                onClicked: tray.picker.ClickedChoice(tile.key)
            }
        }
    }

    PictureButton {
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        text: Tr.text("shop_validate")
        glyph: "check"
        color: Theme.green
        onClicked: {
            tray.picker.SaveData();
            tray.picker.Valid();
            tray.validated();
        }
    }
}
