import QtQuick
import Pavira.Localisation
import Pavira.Ui

// Back, always in the same corner of its parent. The back key presses the one shown last.
PictureButton {
    anchors.left: parent.left
    anchors.top: parent.top
    anchors.margins: Theme.margin
    text: Tr.text("back")
    glyph: "back"
    color: Theme.paper

    BackButtonHelper {}
}
