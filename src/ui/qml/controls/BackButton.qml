import QtQuick
import Pavira.Localisation

// Back, always in the same corner of its parent.
PictureButton {
    anchors.left: parent.left
    anchors.top: parent.top
    anchors.margins: Theme.margin
    text: Tr.text("back")
    glyph: "back"
    color: Theme.paper
}
