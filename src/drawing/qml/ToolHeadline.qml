import QtQuick
import Pavira.Quiz
import Pavira.Ui

// What a tool's bar keeps of the question: the time left, or else the statement.
Item {
    id: headline

    property AQuestionHandler handler

    anchors.fill: parent

    Countdown {
        id: countdown

        anchors.centerIn: parent
        width: Math.min(parent.width, 420)
        handler: headline.handler
    }

    Label {
        anchors.fill: parent
        visible: !countdown.visible
        text: headline.handler.questionText
        bold: true
        horizontalAlignment: Text.AlignHCenter
    }
}
