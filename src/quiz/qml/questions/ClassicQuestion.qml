pragma ComponentBehavior: Bound
import QtQuick
import Pavira.Localisation
import Pavira.Quiz
import Pavira.Ui

// Multiple choice.
QuestionFrame {
    handler: QuestionClassicHandler { id: classic }
    tools: Pill {
        anchors.verticalCenter: parent.verticalCenter
        visible: classic.multipleAnswer
        text: Tr.text("quiz_several_answers")
        size: Theme.smallSize + 2
        color: Theme.sun
    }

    TileGrid {
        id: fit

        count: classic.tiles.length
        area: Qt.size(room.width, room.height) // qmllint disable type
        shape: classic.tileSize
        spacing: Theme.gap + Theme.smallGap
        maximumScale: 2.6
    }

    Item {
        id: room

        anchors.fill: parent

        Grid {
            objectName: "answers"
            anchors.centerIn: parent
            columns: fit.columns
            spacing: fit.spacing

            Repeater {
                model: classic.tiles

                AnswerTile {
                    required property AnswerButton modelData

                    width: fit.tile.width
                    height: fit.tile.height
                    answer: modelData
                    onClicked: classic.SelectAnswer(answer)
                }
            }
        }
    }
}
