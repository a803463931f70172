import QtQuick
import Pavira.Quiz
import Pavira.Ui

// Spot the differences. In every language the first picture is the left one.
QuestionFrame {
    handler: QuestionDifferencesHandler { id: differences }
    tools: HintCheck { handler: differences }

    Row {
        id: pair

        readonly property size room: Qt.size((parent.width - spacing) / 2, parent.height) // qmllint disable type

        anchors.centerIn: parent
        spacing: Theme.margin
        LayoutMirroring.enabled: false

        GridPicture {
            objectName: "left"
            anchors.verticalCenter: parent.verticalCenter
            room: pair.room
            handler: differences
            url: differences.answerImg
        }

        GridPicture {
            objectName: "right"
            anchors.verticalCenter: parent.verticalCenter
            room: pair.room
            handler: differences
            url: differences.compareImg
        }
    }
}
