import QtQuick
import Pavira.Localisation
import Pavira.Ui

PictureButton {
    property bool playing

    signal play
    signal pause

    text: playing ? Tr.text("media_pause") : Tr.text("media_play")
    glyph: playing ? "pause" : "play"
    color: Theme.green
    sound: ""
    onClicked: playing ? pause() : play()
}
