import QtQuick
import Pavira.Drawing
import Pavira.Localisation
import Pavira.Ui

// Undo, redo and the trash.
Row {
    id: row

    property AGameManager manager

    spacing: Theme.smallGap
    LayoutMirroring.enabled: false // The arrows would face each other.

    PictureButton {
        objectName: "UndoButton"
        text: Tr.text("drawing_undo")
        glyph: "undo"
        enabled: row.manager.canUndo
        onClicked: row.manager.UndoClickEvent()
    }

    PictureButton {
        objectName: "RedoButton"
        text: Tr.text("drawing_redo")
        glyph: "redo"
        enabled: row.manager.canRedo
        onClicked: row.manager.RedoClickEvent()
    }

    PictureButton {
        text: Tr.text("drawing_trash")
        iconName: "wastebasket"
        onClicked: row.manager.ShowTrashConfirmDialog()
    }
}
