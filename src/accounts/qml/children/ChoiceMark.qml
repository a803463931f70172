import QtQuick
import Pavira.Ui

// The tick in the corner of a chosen tile.
Rectangle {
    anchors.right: parent.right
    anchors.top: parent.top
    anchors.margins: -4
    width: 44
    height: width
    radius: width / 2
    color: Theme.violet

    Glyph {
        anchors.centerIn: parent
        name: "check"
        size: 26
    }
}
