import QtQuick
import Pavira.Localisation
import Pavira.Quiz
import Pavira.Ui

// A quiz, with the child's best result or, until it is bought, its lock and price.
MenuTile {
    id: tile

    required property QuizElement quiz

    element: quiz
    iconName: "game-die"
    footer: Item {
        width: parent.width
        height: 44

        Row {
            anchors.centerIn: parent
            visible: !tile.quiz.locked && tile.quiz.percentage
            spacing: Theme.smallGap

            StarRow {
                anchors.verticalCenter: parent.verticalCenter
                star.amount: tile.quiz.stars
                size: 28
            }

            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: tile.quiz.percentage
                bold: true
                wrap: false
                color: Theme.violet
            }
        }

        Pill {
            anchors.centerIn: parent
            height: parent.height
            visible: tile.quiz.locked && tile.quiz.price > 0
            text: tile.quiz.price
            iconName: "coin"
            color: Theme.mist
        }

        Pill {
            anchors.centerIn: parent
            height: parent.height
            visible: !tile.quiz.locked && !tile.quiz.percentage
            text: Tr.text("quiz_play")
            size: Theme.smallSize + 2
            color: Theme.green
        }
    }

    Rectangle {
        objectName: "lock"
        anchors.fill: parent
        visible: tile.quiz.locked
        radius: Theme.smallRadius
        color: Theme.scrim

        Icon {
            anchors.centerIn: parent
            name: "locked"
            size: 96
        }
    }
}
