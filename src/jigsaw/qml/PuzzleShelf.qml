pragma ComponentBehavior: Bound
import QtQuick
import Pavira.Jigsaw
import Pavira.Ui

// A row of prepared jigsaws above the table on which the chosen one is played.
Item {
    id: shelf

    readonly property ChoosePuzzleFromList chooser: ChoosePuzzleFromList {
        enabled: false
        gameController: table.game
    }

    Backdrop {}

    ListView {
        id: list

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.margin
        height: Theme.pictureControl
        orientation: ListView.Horizontal
        spacing: Theme.gap
        model: shelf.chooser.choices

        delegate: Tile {
            id: tile

            required property int index
            required property var modelData

            width: 160
            height: list.height
            selected: index === shelf.chooser.activePuzzle
            iconName: picture.empty ? "puzzle-piece" : ""
            Accessible.name: modelData.name
            onClicked: shelf.chooser.SwitchPuzzle(index)

            ImageView {
                id: picture

                anchors.fill: parent
                image: tile.modelData.image
            }
        }
    }

    PuzzleTable {
        id: table

        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: list.height + Theme.margin + Theme.gap
    }
}
