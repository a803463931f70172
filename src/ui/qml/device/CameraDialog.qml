import QtQuick
import Pavira.Localisation
import Pavira.Platform
import Pavira.Ui

Dialog {
    id: dialog

    readonly property CameraPrompt prompt: DesktopPrompts.camera

    visible: true
    cardWidth: prompt.missing ? 680 : 860
    iconName: prompt.missing ? "camera" : ""
    message: prompt.missing ? Tr.text("camera_missing") : ""
    buttons: [
        PictureButton {
            text: Tr.text("close")
            glyph: "close"
            onClicked: dialog.prompt.Leave()

            BackButtonHelper {}
        },
        PictureButton {
            visible: !dialog.prompt.taken && !dialog.prompt.missing
            enabled: !viewfinder.empty
            text: Tr.text("camera_shoot")
            iconName: "camera-with-flash"
            color: Theme.sun
            sound: "shutter"
            onClicked: dialog.prompt.Shoot()
        },
        PictureButton {
            visible: dialog.prompt.taken && !dialog.prompt.missing
            text: Tr.text("camera_retake")
            glyph: "restart"
            color: Theme.blue
            onClicked: dialog.prompt.Retake()
        },
        PictureButton {
            visible: dialog.prompt.taken
            text: Tr.text("camera_keep")
            glyph: "check"
            color: Theme.green
            onClicked: dialog.prompt.Keep()
        }
    ]

    Rectangle {
        width: parent.width
        height: 540
        visible: !dialog.prompt.missing
        radius: Theme.smallRadius
        color: dialog.prompt.taken ? Theme.sun : Theme.mist

        ImageView {
            id: viewfinder

            anchors.fill: parent
            anchors.margins: Theme.smallGap
            image: dialog.prompt.picture
        }

        WaitingDots {
            anchors.centerIn: parent
            visible: viewfinder.empty
        }
    }
}
