import QtQuick
import Pavira.Ui

// A child's picture above the first name.
Tile {
    id: tile

    property alias picture: portrait.picture

    height: width * 1.15
    color: selected ? Theme.sun : Theme.paper
    borderColor: selected ? Theme.violet : Theme.line
    borderWidth: selected ? 5 : 3

    ProfilePicture {
        id: portrait

        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height) - Theme.smallGap
        height: width
        automatic: false
    }

    ChoiceMark {
        visible: tile.selected
    }
}
