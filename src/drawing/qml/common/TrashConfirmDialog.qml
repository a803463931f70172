import QtQuick
import Pavira.Drawing
import Pavira.Localisation
import Pavira.Ui

Dialog {
    id: dialog

    property AGameManager manager
    readonly property bool asking: manager.confirmingTrash

    objectName: "TrashConfirmDialog"
    iconName: "wastebasket"
    title: Tr.text("drawing_trash_question")
    onAskingChanged: fade.Show(asking)

    buttons: [
        CancelButton {
            objectName: "NoButton"
            large: true
            glyph: "close"
            text: Tr.text("drawing_trash_no")
            onClicked: dialog.manager.TrashConfirmDialogEvent(false)
        },
        Button {
            objectName: "YesButton"
            large: true
            glyph: "check"
            color: Theme.red
            text: Tr.text("drawing_trash_yes")
            onClicked: dialog.manager.TrashConfirmDialogEvent(true)
        }
    ]
}
