import QtQuick
import QtQuick.Layouts
import Pavira.Ui

// The band of controls along the foot of a video.
Rectangle {
    default property alias controls: row.data
    // Buttons stay a child's size: a narrow strip drops the volume, and a tight one, as in an answer's tile,
    // the time line too, which the film has again in full screen.
    readonly property bool narrow: width < 640
    readonly property bool tight: width < 360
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
