import QtQuick
import Pavira.Media
import Pavira.Ui

// Fills its parent, or, after fullscreen.Toggle(), the whole screen.
Item {
    readonly property alias fullscreen: fullscreen

    anchors.fill: parent
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    FullscreenSwitch {
        id: fullscreen

        rootParent: Viewport.overlay
    }

    Rectangle {
        anchors.fill: parent
        visible: fullscreen.isFullscreen
        color: Theme.ink

        InputBlocker {}
    }
}
