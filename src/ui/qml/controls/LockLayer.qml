import QtQuick
import Pavira.Ui

// Covers its parent between locker.Lock() or locker.LockOnlyClickOrTouch() and locker.UnLock().
Rectangle {
    id: layer

    readonly property PanelLocker locker: PanelLocker {
        lockPanel: layer
    }

    anchors.fill: parent
    visible: false
    color: Theme.ink

    InputBlocker {}
}
