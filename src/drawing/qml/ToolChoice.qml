import QtQuick
import Pavira.Ui

// Opens one of the two tools from the preview.
RaisedButton {
    id: button

    property alias picture: picture.name

    implicitWidth: 220
    implicitHeight: 240
    padding: Theme.gap
    borderColor: Theme.paper
    borderWidth: 6

    contentItem: Item {
        ToolPicture {
            id: picture

            anchors.horizontalCenter: parent.horizontalCenter
            size: 150
            color: Theme.red
        }

        Label {
            anchors.bottom: parent.bottom
            width: parent.width
            text: button.text
            size: Theme.headingSize
            bold: true
            horizontalAlignment: Text.AlignHCenter
            Accessible.ignored: true
        }
    }
}
