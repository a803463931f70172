import QtQuick
import Pavira.Quiz
import Pavira.Ui

// The time left, and a gauge that fills as it runs out. An untimed question has none.
Card {
    id: countdown

    required property AQuestionHandler handler

    objectName: "countdown"
    width: 420
    height: Theme.childControl
    radius: height / 2
    color: Theme.paper
    visible: handler.timerText

    Icon {
        id: clock

        anchors.left: parent.left
        anchors.leftMargin: Theme.gap + 4
        anchors.verticalCenter: parent.verticalCenter
        name: "alarm-clock"
        size: 56
    }

    Column {
        anchors.left: clock.right
        anchors.right: parent.right
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.margin + Theme.smallGap
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Label {
            width: parent.width
            text: countdown.handler.timerText
            size: Theme.bodySize - 2
            bold: true
            wrap: false
        }

        ProgressTrack {
            width: parent.width
            height: 22
            progress: countdown.handler.timerProgress
            fillColor: progress > 0.75 ? Theme.red : Theme.orange
        }
    }
}
