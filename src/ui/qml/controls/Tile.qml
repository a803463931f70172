import QtQuick

// A card to choose from: a picture above a caption. Children are laid in the picture's place.
RaisedButton {
    id: tile

    default property alias content: stage.data
    property string iconName
    property bool selected: false

    implicitWidth: 220
    implicitHeight: 240
    padding: Theme.gap
    color: Theme.paper
    borderColor: Theme.violet
    borderWidth: selected ? 5 : 0

    contentItem: Item {
        Item {
            id: stage

            width: parent.width
            height: parent.height - caption.height

            Icon {
                anchors.centerIn: parent
                name: tile.iconName
                size: Math.min(stage.width, stage.height) * 0.85
            }
        }

        Label {
            id: caption

            anchors.bottom: parent.bottom
            width: parent.width
            height: tile.text ? 60 : 0
            text: tile.text
            bold: true
            color: tile.textColor
            horizontalAlignment: Text.AlignHCenter
            Accessible.ignored: true
        }
    }
}
