import QtQuick
import QtQuick.Layouts
import Pavira.Jigsaw
import Pavira.Localisation
import Pavira.Quiz
import Pavira.Ui

QuestionFrame {
    handler: QuestionPuzzleHandler {
        id: question

        gameController: table.game
        puzzleGenerator: table.generator
    }
    statementRepeated: false
    submitAlwaysShown: true

    statementExtras: PuzzleChoices {
        Layout.alignment: Qt.AlignHCenter
        handler: question
    }

    overlay: Dialog {
        visible: question.stage === QuestionPuzzleHandler.Failed
        iconName: "puzzle-piece"
        message: Tr.text("jigsaw_failed")
        buttons: [
            Button {
                text: Tr.text("jigsaw_skip")
                color: Theme.paper
                large: true
                onClicked: question.Skip()
            },
            Button {
                text: Tr.text("jigsaw_retry")
                glyph: "restart"
                large: true
                onClicked: question.DisplayPuzzle()
            }
        ]
    }

    PuzzleTable {
        id: table

        // It reaches down between the frame's two corner buttons.
        anchors.fill: parent
        anchors.leftMargin: Theme.childControl + Theme.gap
        anchors.bottomMargin: -Theme.pictureControl - Theme.smallGap
        tools: PictureButton {
            text: Tr.text("jigsaw_reference")
            iconName: "eyes"
            onClicked: question.ShowReference()
        }
    }

    WaitingDots {
        anchors.centerIn: parent
        visible: question.stage === QuestionPuzzleHandler.Generating
    }
}
