import QtQuick
import Pavira.Localisation
import Pavira.Personalisation
import Pavira.Ui

// A category of a picker.
PictureButton {
    id: button

    required property shopTile tile
    required property PersonalizationBase picker

    objectName: `type:${tile.type}`
    text: Tr.text(`shop_type_${tile.type}`)
    size: 80
    radius: Theme.smallRadius + 6
    color: tile.selected ? Theme.sky : Theme.paper
    borderColor: Theme.violet
    borderWidth: tile.selected ? 4 : 0
    Accessible.selected: tile.selected
    onClicked: picker.ClickedType(tile.type)

    contentItem: Item {
        Picture {
            anchors.centerIn: parent
            width: button.size * 0.66
            height: width
            source: button.tile.icon
        }
    }
}
