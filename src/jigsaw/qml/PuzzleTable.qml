import QtQuick
import Pavira.Audio
import Pavira.Jigsaw
import Pavira.Localisation
import Pavira.Quiz
import Pavira.Ui

// Where a jigsaw is played: the board with its counters, and a column of buttons to which `tools` adds.
Item {
    id: table

    property alias tools: extraTools.data
    readonly property PuzzleGenerator generator: PuzzleGenerator {
        knob: "img/jigsaw/classic"
        centered: true
        decomposeToRight: false
        useShadows: true
        shadowColor: Theme.shadow
    }
    readonly property PuzzleGameController game: PuzzleGameController {
        enabled: false
        gameCamera: board
        cameraScript: camera
        frameBoard: true
        musicPlayer: music
        soundPlayer: effects
        soundWin: "sounds/right"
        musicLose: "sounds/wrong"
        soundGrab: "sounds/grab"
        soundDrop: "sounds/join"
        soundAssemble: "sounds/snap"
    }

    MusicSource {
        id: music
    }

    EffectSource {
        id: effects
    }

    Card {
        id: card

        anchors.fill: parent
        anchors.rightMargin: Theme.pictureControl + Theme.gap

        // A solved jigsaw is cheered as a right answer is: the same rays, the same tick and the same sound.
        RoundedClip {
            anchors.fill: parent
            radius: card.radius
            visible: table.game.won
            opacity: visible ? 1 : 0

            Behavior on opacity {
                NumberAnimation { duration: Theme.slow }
            }

            Backdrop {
                source: "qrc:/img/quiz/good.svg"
            }
        }

        PuzzleBoard {
            id: board

            anchors.fill: parent
            anchors.margins: Theme.smallGap
            anchors.topMargin: piecesLeft.height / 2 + Theme.smallGap
            clip: true
            Accessible.role: Accessible.Canvas
            Accessible.name: Tr.text("jigsaw_board")

            PuzzleCameraController {
                id: camera

                enabled: false
            }
        }

        Row {
            id: counters

            anchors.horizontalCenter: parent.horizontalCenter
            // The counters stay centred on the card's edge, and the tick beside them.
            y: -height / 2
            spacing: Theme.gap

            ResultMark {
                anchors.verticalCenter: parent.verticalCenter
                visible: table.game.won
                good: true
                // No taller than the grown counter, so that it stays in the window above a table at its top.
                size: piecesLeft.height + Theme.smallGap / 2
            }

            PuzzleCounter {
                id: piecesLeft

                anchors.verticalCenter: parent.verticalCenter
                visible: table.game.piecesLeft
                iconName: table.game.won ? "party-popper" : "puzzle-piece"
                text: table.game.won ? Tr.text("jigsaw_won") : table.game.piecesLeft
                color: table.game.won ? Theme.sun : Theme.paper
                scale: table.game.won ? 1.2 : 1
                z: 1

                Behavior on scale {
                    NumberAnimation {
                        duration: Theme.slow
                        easing.type: Easing.OutElastic
                    }
                }
            }

            PuzzleCounter {
                visible: table.game.piecesLeft && !table.game.won
                iconName: table.game.timer > 0 ? "hourglass-done" : "stopwatch"
                text: table.game.timer > 0 ? table.game.timeLeft : table.game.elapsedTime
            }
        }
    }

    Column {
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        spacing: Theme.gap
        visible: table.game.enabled

        PictureButton {
            text: Tr.text("jigsaw_pause")
            glyph: "pause"
            onClicked: table.game.Pause()

            BackButtonHelper {}
        }

        PictureButton {
            visible: table.game.remainingHints !== 0
            enabled: !table.game.won && !table.game.lost
            text: Tr.text("jigsaw_hint")
            iconName: "light-bulb"
            sound: ""
            onClicked: table.game.ShowHint()

            Rectangle {
                anchors.right: parent.right
                width: 34
                height: width
                radius: width / 2
                visible: table.game.remainingHints > 0
                color: Theme.violet

                Label {
                    anchors.centerIn: parent
                    text: table.game.remainingHints
                    size: Theme.smallSize
                    bold: true
                    color: Theme.paper
                }
            }
        }

        Column {
            id: extraTools

            spacing: Theme.gap
        }
    }

    Dialog {
        parent: Viewport.overlay
        visible: table.game.lost
        iconName: "hourglass-done"
        title: Tr.text("jigsaw_lost")
        buttons: Button {
            text: Tr.text("jigsaw_restart")
            glyph: "restart"
            large: true
            onClicked: table.game.RestartPuzzle()
        }
    }

    PuzzlePause {
        game: table.game
    }
}
