import QtQuick
import Pavira.Ui

// A percentage, above its points if it has any.
Item {
    id: view

    required property var grade // A Grade.
    property int size: Theme.bodySize - 2

    Column {
        anchors.verticalCenter: parent.verticalCenter

        Label {
            width: view.width
            text: view.grade.percentText
            size: view.size
            bold: true
            wrap: false
            horizontalAlignment: Text.AlignHCenter
        }

        Label {
            width: view.width
            visible: text
            text: view.grade.pointsText
            size: view.size * 0.7
            color: Theme.inkSoft
            wrap: false
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
