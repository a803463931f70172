import QtQuick
import Pavira.Drawing
import Pavira.Localisation
import Pavira.Ui

// Two buttons that zoom while they are held, and one that shows the whole picture again.
Row {
    id: row

    property CameraZoom cameraZoom

    spacing: Theme.smallGap / 2

    PictureButton {
        size: 80
        text: Tr.text("drawing_zoom_in")
        glyph: "plus"
        color: Theme.blue
        onPressedChanged: pressed ? row.cameraZoom.OnZoomInPress() : row.cameraZoom.OnZoomInPressRelease()
    }

    PictureButton {
        size: 80
        text: Tr.text("drawing_zoom_out")
        glyph: "minus"
        color: Theme.blue
        onPressedChanged: pressed ? row.cameraZoom.OnZoomOutPress() : row.cameraZoom.OnZoomOutPressRelease()
    }

    PictureButton {
        size: 80
        text: Tr.text("drawing_zoom_reset")
        glyph: "shrink"
        color: Theme.blue
        enabled: row.cameraZoom.zoomed
        onClicked: row.cameraZoom.ResetZoom()
    }
}
