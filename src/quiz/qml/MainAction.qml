import QtQuick
import Pavira.Ui

// The button that moves the child on, always in the same corner of its parent.
PictureButton {
    id: action

    anchors.right: parent.right
    anchors.bottom: parent.bottom
    anchors.margins: Theme.margin
    size: Theme.pictureControl
    glyph: "next"
    color: Theme.green
    borderColor: Theme.paper
    borderWidth: 5
    onVisibleChanged: if (visible) arrival.restart()

    NumberAnimation {
        id: arrival

        target: action
        property: "opacity"
        from: 0
        to: 1
        duration: Theme.normal + Theme.quick
    }

    // It takes the place of the last screen's button: a double tap on that one must not skip this screen.
    InputBlocker { visible: arrival.running }
}
