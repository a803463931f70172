import QtQuick
import Pavira.Localisation
import Pavira.Media
import Pavira.Ui

PictureButton {
    id: button

    required property FullscreenSwitch fullscreen

    text: fullscreen.isFullscreen ? Tr.text("media_leave_fullscreen") : Tr.text("media_fullscreen")
    glyph: fullscreen.isFullscreen ? "shrink" : "expand"
    color: Theme.paper
    onClicked: fullscreen.Toggle()

    BackButtonHelper {
        enabled: button.fullscreen.isFullscreen
    }
}
