import QtQuick
import Pavira.Ui

// A small picture with a number beside it.
Rectangle {
    id: counter

    property string iconName
    property string text

    implicitWidth: row.width + 2 * Theme.gap
    implicitHeight: 52
    radius: height / 2
    color: Theme.paper

    Row {
        id: row

        anchors.centerIn: parent
        spacing: Theme.smallGap

        Icon {
            name: counter.iconName
            size: 36
        }

        Label {
            height: 36
            text: counter.text
            bold: true
            wrap: false
        }
    }
}
