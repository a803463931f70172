import QtQuick
import QtQuick.Layouts
import Pavira.Ui

// The band of controls along the foot of a video.
Rectangle {
    default property alias controls: row.data
    readonly property bool narrow: width < 440
    readonly property real buttonSize: narrow ? 80 : Theme.childControl

    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    anchors.margins: Theme.smallGap
    height: buttonSize + Theme.depth + 2 * Theme.smallGap
    radius: height / 2
    color: Theme.scrim

    InputBlocker {}

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: Theme.smallGap
        spacing: Theme.smallGap + 4
    }
}
