import QtQuick
import Pavira.Ui

// What shows while the app starts.
Item {
    anchors.fill: parent

    Backdrop {}

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -70

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            height: 200
            source: "qrc:/img/app-icon.svg"
        }

        Logo {}

        WaitingDots {
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
