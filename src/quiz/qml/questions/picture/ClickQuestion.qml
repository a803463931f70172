import QtQuick
import Pavira.Quiz

// Click on the picture.
QuestionFrame {
    handler: QuestionClickHandler { id: click }
    tools: HintCheck { handler: click }

    GridPicture {
        objectName: "picture"
        anchors.centerIn: parent
        room: Qt.size(parent.width, parent.height) // qmllint disable type
        handler: click
        url: click.answerImg
    }
}
