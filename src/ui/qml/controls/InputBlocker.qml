import QtQuick

// Keeps every touch, click and wheel turn from what lies under its parent.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    preventStealing: true
    onWheel: wheel => wheel.accepted = true
}
