import QtQuick

// A button that starts a request, and shows hopping dots in place of its text while that runs.
Button {
    id: button

    property bool busy: false

    contentItem.visible: !busy

    WaitingDots {
        anchors.horizontalCenter: parent.horizontalCenter
        y: (parent.height - Theme.depth) / 2 - 1.3 * size
        visible: button.busy
        size: 16
    }
}
