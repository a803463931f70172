pragma ComponentBehavior: Bound
import QtQuick
import Pavira.Jigsaw
import Pavira.Localisation
import Pavira.Ui

// Jigsaws outside the quiz: go on with a saved one, or cut a new one of any size.
Item {
    id: workshop

    readonly property RuntimeGeneration generation: RuntimeGeneration {
        puzzleGenerator: table.generator
        gameController: table.game
        onGenerationStarted: {
            failure.visible = false;
            sizePanel.visible = false;
            waiting.visible = true;
        }
        onGenerationEnded: succeeded => {
            waiting.visible = false;
            failure.visible = !succeeded;
            sizePanel.visible = !succeeded;
        }
    }
    readonly property LoadGeneratedPuzzles saved: LoadGeneratedPuzzles {
        generationUI: sizePanel
        scroll: savedPanel
        generationProcessor: workshop.generation
    }

    Backdrop {}

    PuzzleTable {
        id: table

        anchors.fill: parent
        anchors.margins: Theme.margin
        tools: PictureButton {
            text: Tr.text("jigsaw_shuffle")
            iconName: "game-die"
            onClicked: table.game.ShufflePuzzle()
        }
    }

    WaitingDots {
        id: waiting

        anchors.centerIn: parent
        visible: false
    }

    Dialog {
        id: savedPanel

        visible: true
        cardWidth: 900
        title: Tr.text("jigsaw_saved")
        message: list.count ? "" : Tr.text("jigsaw_none_saved")
        buttons: Button {
            text: Tr.text("jigsaw_new")
            glyph: "plus"
            large: true
            onClicked: {
                workshop.generation.clearOldSaves = true;
                savedPanel.visible = false;
                sizePanel.visible = true;
            }
        }

        ListView {
            id: list

            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, count * (220 + spacing))
            height: 240
            visible: count > 0
            orientation: ListView.Horizontal
            spacing: Theme.gap
            clip: true
            model: workshop.saved.buttons

            delegate: Tile {
                id: tile

                required property int index
                required property var modelData

                text: modelData.label
                onClicked: {
                    workshop.generation.clearOldSaves = false;
                    workshop.saved.LoadGenerated(index);
                }

                Picture {
                    anchors.fill: parent
                    source: tile.modelData.image
                }
            }
        }
    }

    Dialog {
        id: sizePanel

        iconName: "puzzle-piece"
        title: Tr.text("jigsaw_new")
        buttons: Button {
            text: Tr.text("jigsaw_start")
            glyph: "play"
            color: Theme.green
            large: true
            onClicked: workshop.generation.GeneratePuzzle()
        }

        PuzzleSizeSlider {
            text: Tr.text("jigsaw_columns")
            count: table.generator.cols
            onMoved: amount => workshop.generation.SetCols(amount)
        }

        PuzzleSizeSlider {
            text: Tr.text("jigsaw_rows")
            count: table.generator.rows
            onMoved: amount => workshop.generation.SetRows(amount)
        }

        Label {
            id: failure

            width: parent.width
            visible: false
            text: Tr.text("jigsaw_failed")
            color: Theme.red
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
