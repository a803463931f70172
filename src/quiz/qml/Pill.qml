import QtQuick
import Pavira.Ui

// A short text on a rounded ground, perhaps after a picture.
Rectangle {
    id: pill

    property alias text: label.text
    property alias size: label.size
    property string iconName

    implicitWidth: row.width + height * 0.7
    implicitHeight: size * 2.15
    radius: height / 2
    color: Theme.paper

    Row {
        id: row

        anchors.centerIn: parent
        spacing: Theme.smallGap

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: pill.iconName
            name: pill.iconName
            size: pill.height * 0.7
        }

        Label {
            id: label

            anchors.verticalCenter: parent.verticalCenter
            color: Theme.textOn(pill.color)
            bold: true
            wrap: false
        }
    }
}
