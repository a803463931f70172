import QtQuick
import Pavira.Platform

// Draws, above every scene, the dialogs that a phone would show by itself. Each is made when it is asked for.
Item {
    anchors.fill: parent

    Loader {
        anchors.fill: parent
        source: DesktopPrompts.file.open ? "FileDialog.qml" : ""
    }

    Loader {
        anchors.fill: parent
        source: DesktopPrompts.camera.open ? "CameraDialog.qml" : ""
    }

    Loader {
        anchors.fill: parent
        source: DesktopPrompts.alert.open ? "AlertDialog.qml" : ""
    }
}
