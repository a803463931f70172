import QtQuick
import Pavira.Media
import Pavira.Ui

// Fills its parent, or, after fullscreen.Toggle(), the whole screen.
Item {
    readonly property alias fullscreen: fullscreen

    anchors.fill: parent
    z: fullscreen.isFullscreen ? 100 : 0
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    FullscreenSwitch {
        id: fullscreen
    }

    Rectangle {
        anchors.fill: parent
        visible: fullscreen.isFullscreen
        color: Theme.ink

        InputBlocker {}
    }
}
