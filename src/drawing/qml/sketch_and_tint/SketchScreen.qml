pragma ComponentBehavior: Bound
import QtQuick
import Pavira.Drawing
import Pavira.Localisation
import Pavira.Ui

// Free drawing.
ToolScreen {
    id: screen

    readonly property alias shapesManager: shapes

    objectName: "sketchScreen"
    manager: game
    ground: "#BDE6FF"
    otherToolName: Tr.text("drawing_colour")
    otherToolPicture: "fill"
    cameraZoom.largestSize: 7
    cameraDrag.glide: 5

    SketchShapesManager { id: shapes; cameraZoom: screen.cameraZoom }

    SketchGameManager {
        id: game

        shapesManager: shapes
        cameraDrag: screen.cameraDrag
        audioSources: screen.audioSources
    }

    picture: SketchShapesCanvas {
        anchors.fill: parent
        gameManager: game
    }

    cursor: ToolFace {
        readonly property bool hasTip: tool.name === "pencil" || tool.name === "brush" || tool.name === "fill"

        x: hasTip ? -5 : -width / 2
        y: hasTip ? 5 - height : -height / 2
        opacity: hasTip ? 1 : 0.8
        tool: game.currentTool
    }

    overSheet: Magnifier {
        area: screen.area
        picture: screen.pictureItem
        visible: game.drawingLine
    }

    tray: Grid {
        columns: 2
        spacing: Theme.smallGap

        Repeater {
            model: game.tools

            ToolButton {
                required property SketchTool modelData

                tool: modelData
                selected: game.currentTool === tool
                onClicked: game.ToolClickEvent(tool)
            }
        }
    }

    // What the tool lays down: its choices, and how thick a line it draws.
    choices: Column {
        id: choices

        spacing: Theme.gap

        PaintBox {
            id: palette

            capacity: Math.max(...Array.from(game.tools, tool => tool.contents.length))
            room: screen.choicesRoom - choices.spacing - thicknessCard.height

            Repeater {
                model: game.currentTool.contents

                Swatch {
                    required property SketchToolContent modelData
                    required property int index

                    text: Tr.text(modelData.name)
                    colors: modelData.colors
                    iconName: modelData.sprite
                    selected: game.currentToolContent === modelData
                    onClicked: game.ToolContentClickEvent(index)
                }
            }
        }

        Card {
            id: thicknessCard

            width: palette.width
            height: thicknesses.height + 2 * Theme.smallGap

            Row {
                id: thicknesses

                anchors.centerIn: parent
                opacity: game.currentTool.drawsLines ? 1 : 0.3

                Repeater {
                    model: game.thicknesses.length

                    ThicknessButton {
                        required property int index

                        text: Tr.text(["thickness_thin", "thickness_medium", "thickness_thick"][index])
                        thickness: game.thicknesses[index]
                        color: game.currentToolContent.mainColor
                        selected: game.currentThickness === thickness
                        onClicked: game.ThicknessSizeEvent(thickness)
                    }
                }
            }
        }
    }

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        visible: game.shapeCount > 1
        text: game.shapeOrder
        color: game.currentToolContent.mainColor
        bold: true
    }
}
