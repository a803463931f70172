import QtQuick
import Pavira.Ui

// A screen's title on a banner, level with the back button. `room` is the width it may take.
Card {
    property alias text: label.text
    property real room: parent.width - 2 * (Theme.childControl + 2 * Theme.margin)

    anchors.horizontalCenter: parent.horizontalCenter
    y: Theme.margin
    width: Math.min(room, natural.implicitWidth + 3 * Theme.margin)
    height: Theme.childControl - 2
    radius: height / 2
    color: Theme.paper
    visible: text

    Label {
        id: natural

        visible: false
        text: label.text
        size: label.size
        bold: true
        wrap: false
    }

    Label {
        id: label

        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        size: Theme.headingSize + 6
        bold: true
        horizontalAlignment: Text.AlignHCenter
    }
}
