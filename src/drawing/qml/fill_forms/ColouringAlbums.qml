pragma ComponentBehavior: Bound
import QtQuick
import Pavira.Drawing
import Pavira.Localisation
import Pavira.Ui

// The colouring tool's two browsing screens: the choice of an album, then its shapes.
Item {
    id: albums

    property ColouringShapesManager shapesManager
    readonly property alias table: table

    signal closed

    anchors.fill: parent

    Item {
        anchors.fill: parent
        visible: !album.visible

        WorkTable { color: Theme.mist }
        BackButton { onClicked: albums.closed() }

        Grid {
            anchors.centerIn: parent
            columns: 3
            spacing: Theme.margin

            Repeater {
                model: albums.visible ? albums.shapesManager.Covers() : []

                Thumbnail {
                    required property var modelData
                    required property int index

                    objectName: "Album-" + (index + 1)
                    text: Tr.text("album_number", [index + 1])
                    width: 340
                    height: 270
                    image: modelData
                    onClicked: {
                        albums.shapesManager.selectedAlbum = index;
                        album.visible = true;
                    }
                }
            }
        }
    }

    ShapeAlbum {
        id: album

        visible: false
        table: table
        onClosed: visible = false

        ColouringShapesTable {
            id: table

            shapesManager: albums.shapesManager
            scrollSlider: album.slider
        }
    }
}
