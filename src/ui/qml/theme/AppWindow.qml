import QtQuick
import QtQuick.Window
import Pavira.Localisation
import Pavira.Platform

// The window. Its content lies on a canvas of at least 1280 × 800, which grows in one direction to fill it. It
// opens at that size, or smaller where the screen is.
Window {
    id: window

    default property alias content: canvas.data

    width: 1280
    height: 800
    minimumWidth: 640
    minimumHeight: 400
    title: "Pavira"
    color: Theme.sky
    visible: true

    Item {
        id: canvas

        width: window.width / scale
        height: window.height / scale
        scale: Math.min(window.width / 1280, window.height / 800)
        transformOrigin: Item.TopLeft
        focus: true
        LayoutMirroring.enabled: Tr.rightToLeft
        LayoutMirroring.childrenInherit: true

        WindowFitter {}

        Component.onCompleted: {
            Viewport.overlay = overlay;
            Viewport.pixelRatio = Qt.binding(() => canvas.scale * canvas.Screen.devicePixelRatio);
        }

        Item {
            id: overlay

            anchors.fill: parent
            z: 1000
        }
    }
}
