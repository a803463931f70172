import QtQuick
import Pavira.Localisation
import Pavira.Quiz
import Pavira.Ui

Dialog {
    id: dialog

    required property QuestionOpenHandler handler

    visible: handler.panel === QuestionOpenHandler.CameraPanel
    buttons: [
        PictureButton {
            text: Tr.text("close")
            glyph: dialog.handler.canSavePhoto ? "check" : "close"
            color: dialog.handler.canSavePhoto ? Theme.green : Theme.violet
            onClicked: dialog.handler.CloseCameraPhonePanel()

            BackButtonHelper {}
        },
        PictureButton {
            text: Tr.text("open_take_photo")
            iconName: "camera-with-flash"
            color: Theme.sun
            onClicked: dialog.handler.AddPhotoMedia()
        },
        PictureButton {
            visible: dialog.handler.canSavePhoto
            text: Tr.text("open_save_photo")
            iconName: "inbox-tray"
            onClicked: dialog.handler.SaveImageToGallery()
        }
    ]

    PhotoFrame {
        width: parent.width
        height: 400
        photo: dialog.handler.photo
    }
}
