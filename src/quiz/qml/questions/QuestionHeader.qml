import QtQuick
import Pavira.Localisation
import Pavira.Quiz
import Pavira.Ui

// Beside the back button: which question this is, the quiz's name, and the run's points and stars.
Item {
    id: header

    required property AQuestionHandler handler

    anchors.left: parent.left
    anchors.right: parent.right
    anchors.leftMargin: Theme.margin + Theme.childControl + Theme.gap
    anchors.rightMargin: Theme.margin
    y: Theme.margin
    height: Theme.childControl

    Pill {
        id: progress

        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        text: header.handler.quizProgress
        size: Theme.bodySize + 4
        color: Theme.violet
    }

    Rectangle {
        anchors.left: progress.right
        anchors.leftMargin: Theme.smallGap
        anchors.verticalCenter: parent.verticalCenter
        width: title.width + 2 * Theme.margin
        height: progress.height
        radius: height / 2
        visible: title.text

        Label {
            id: title

            anchors.centerIn: parent
            width: Math.min(implicitWidth, header.width - progress.width - score.width - 3 * Theme.margin)
            text: header.handler.quizTitle
            bold: true
            wrap: false
        }
    }

    Row {
        id: score

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.smallGap

        Pill {
            height: progress.height
            text: header.handler.pointsText
            iconName: "sparkles"
        }

        Pill {
            height: progress.height
            text: header.handler.stars
            iconName: "star"
            Accessible.name: Tr.text("quiz_stars", [header.handler.stars])
        }
    }
}
