pragma ComponentBehavior: Bound
import QtQuick
import Pavira.Localisation
import Pavira.Quiz
import Pavira.Ui

// Multiple choice.
QuestionFrame {
    readonly property alias answersContainer: answers

    handler: QuestionClassicHandler { id: classic }
    tools: Pill {
        anchors.verticalCenter: parent.verticalCenter
        visible: classic.multipleAnswer
        text: Tr.text("quiz_several_answers")
        size: Theme.smallSize + 2
        color: Theme.sun
    }

    Item {
        id: answers

        objectName: "answers"
        anchors.fill: parent

        TileGrid {
            id: grid

            count: classic.tiles.length
            area: Qt.size(answers.width, answers.height) // qmllint disable type
            shape: classic.tileSize
            spacing: Theme.gap + Theme.smallGap
            maximumScale: 2.6
        }

        Repeater {
            model: classic.tiles

            AnswerTile {
                required property AnswerButton modelData
                required property int index
                readonly property rect place: grid.places[index] || Qt.rect(0, 0, 0, 0) // qmllint disable type

                // The first answer comes where the line starts: on the right in Hebrew.
                x: LayoutMirroring.enabled ? answers.width - place.x - place.width : place.x
                y: place.y
                width: place.width
                height: place.height
                answer: modelData
                onClicked: classic.SelectAnswer(answer)
            }
        }
    }
}
