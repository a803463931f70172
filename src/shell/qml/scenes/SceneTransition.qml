import QtQuick
import Pavira.Shell
import Pavira.Ui

// Covers a change of scene: the old one blurs while a violet disc grows over it, and shrinks off the new one.
Item {
    id: transition

    required property Item stage

    anchors.fill: parent

    SceneSelector {
        core: transition
        exitTransition: overlay
        blur: blur
        onTransitionTriggered: trigger => overlay.cover = trigger === "enter" ? 1 : 0
    }

    Blur {
        id: blur

        panel: blurred
    }

    BlurView {
        id: blurred

        anchors.fill: parent
        visible: false
        target: transition.stage
        size: blur.size
    }

    Item {
        id: overlay

        property real cover: 0

        objectName: "exitTransition"
        anchors.fill: parent
        visible: false

        Behavior on cover {
            NumberAnimation {
                duration: 900
                easing.type: Easing.InOutCubic
            }
        }

        InputBlocker {}

        BackKeyBlocker {}

        Rectangle {
            anchors.centerIn: parent
            width: Math.hypot(overlay.width, overlay.height) * overlay.cover
            height: width
            radius: width / 2
            color: Theme.violet
            border.color: Theme.sun
            border.width: 14 * (1 - Math.pow(overlay.cover, 8))
        }

        Column {
            anchors.centerIn: parent
            scale: overlay.cover
            spacing: Theme.gap

            Icon {
                name: "kite"
                size: 220
            }

            WaitingDots {
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
    }
}
