import QtQuick
import Pavira.Quiz
import Pavira.Ui

// Click on the picture.
QuestionFrame {
    handler: QuestionClickHandler { id: click }
    tools: HintCheck { handler: click }

    GridPicture {
        // Without a countdown the picture reaches down between the buttons.
        readonly property real extraHeight: click.timerText ? 0 : Theme.pictureControl

        objectName: "picture"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: extraHeight / 2
        room: Qt.size(parent.width - 4 * extraHeight, parent.height + extraHeight) // qmllint disable type
        handler: click
        url: click.answerImg
    }
}
