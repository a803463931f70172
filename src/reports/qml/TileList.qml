import QtQuick
import Pavira.Ui

// Tiles in as many columns as fit.
Flickable {
    id: list

    property alias model: tiles.model
    property alias delegate: tiles.delegate
    property real tileWidth
    property alias emptyText: note.text

    contentHeight: Math.max(height, grid.height + 2 * Theme.margin)
    clip: true

    Grid {
        id: grid

        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.margin
        columns: Math.max(1, list.width / (list.tileWidth + spacing))
        spacing: Theme.gap + Theme.smallGap

        Repeater { id: tiles }
    }

    EmptyNote { id: note; visible: tiles.count === 0 }
}
