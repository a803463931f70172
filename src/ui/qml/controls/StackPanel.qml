import QtQuick
import Pavira.Ui

// A panel of the scene's stack: stack.Open(fade), stack.CloseIfTop(fade). Its objectName names it in the log.
Panel {
    id: panel

    readonly property PanelDictionnary stack: entry.stack

    PanelEntry {
        id: entry

        panel: panel.fade
    }
}
