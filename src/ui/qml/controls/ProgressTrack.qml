import QtQuick

// A rounded track, filled from the start of the line to `progress` (0 to 1).
Rectangle {
    id: track

    property real progress: 0
    property color fillColor: Theme.orange

    implicitWidth: 400
    implicitHeight: 28
    radius: height / 2
    color: Theme.line

    Rectangle {
        anchors.left: parent.left
        width: height + (track.width - height) * Math.min(track.progress, 1)
        height: parent.height
        visible: track.progress > 0
        radius: track.radius
        color: track.fillColor
    }
}
