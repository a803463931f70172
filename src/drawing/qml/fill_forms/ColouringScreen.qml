pragma ComponentBehavior: Bound
import QtQuick
import Pavira.Drawing
import Pavira.Localisation
import Pavira.Ui

// Colouring, region by region.
ToolScreen {
    id: screen

    readonly property alias shapesManager: shapes

    objectName: "colouringScreen"
    manager: game
    ground: "#FFE3A3"
    otherToolName: Tr.text("drawing_draw")
    otherToolPicture: "pencil"

    ColouringShapesManager { id: shapes; loadingBar: loading.bar }

    ColouringGameManager {
        id: game

        shapesManager: shapes
        cameraDrag: screen.cameraDrag
        audioSources: screen.audioSources
    }

    picture: ImageView {
        anchors.fill: parent
        fillMode: ImageView.Stretch
        image: game.picture
    }

    cursor: ToolPicture {
        x: -4
        y: 4 - height
        name: "brush"
        color: game.currentBrush
    }

    choices: PaintBox {
        capacity: game.brushes.length
        room: screen.choicesRoom

        Repeater {
            model: game.brushes

            Swatch {
                required property var modelData

                text: Tr.text(modelData.name)
                colors: [modelData.value]
                selected: Qt.colorEqual(game.currentBrush, modelData.value)
                onClicked: game.BrushClickEvent(modelData.value)
            }
        }
    }

    LoadingBarView {
        id: loading

        anchors.centerIn: parent
    }
}
