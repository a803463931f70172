import QtQuick
import Pavira.Ui

// The button that moves the child on, always in the same corner of its parent.
PictureButton {
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    anchors.margins: Theme.margin
    size: Theme.pictureControl
    glyph: "next"
    color: Theme.green
    borderColor: Theme.paper
    borderWidth: 5
}
