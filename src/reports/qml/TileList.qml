import QtQuick
import Pavira.Ui

// Tiles in as many columns as fit. When they do not all fit, it shows whole rows only at rest: their gaps
// stretch, or the tiles shrink a little, to the nearest number of rows that fills its height, and a scroll
// comes to rest on a row.
Flickable {
    id: list

    property alias model: tiles.model
    property alias delegate: tiles.delegate
    property real tileWidth
    property real tileHeight
    property alias emptyText: note.text

    readonly property real spacing: Theme.gap + Theme.smallGap
    readonly property int rowsNeeded: Math.ceil(tiles.count / Math.max(1, Math.floor((width + spacing) / (tileWidth + spacing))))
    readonly property bool allFit: rowsNeeded * (tileHeight + spacing) + spacing <= height
    // Whole rows with a gap above each and one below the last: at rest, no part of another row shows.
    readonly property int rowsShown: Math.max(1, Math.round((height - spacing) / (tileHeight + spacing)))
    readonly property real fit: allFit ? 1 : Math.min(1, height / (rowsShown * tileHeight + (rowsShown + 1) * spacing))
    readonly property real rowSpacing: allFit ? spacing : Math.max(spacing, (height / fit - rowsShown * tileHeight) / (rowsShown + 1))
    readonly property real pitch: (tileHeight + rowSpacing) * fit

    function settle() {
        contentY = Math.max(0, Math.min(contentHeight - height, Math.round(contentY / pitch) * pitch));
    }

    contentHeight: Math.max(height, (grid.height + 2 * rowSpacing) * fit)
    clip: true
    onMovementEnded: settle()
    onPitchChanged: settle()
    onContentHeightChanged: settle()

    Grid {
        id: grid

        anchors.horizontalCenter: parent.horizontalCenter
        y: list.rowSpacing * list.fit
        scale: list.fit
        transformOrigin: Item.Top
        columns: Math.max(1, Math.floor((list.width / list.fit + list.spacing) / (list.tileWidth + list.spacing)))
        columnSpacing: list.spacing
        rowSpacing: list.rowSpacing

        Repeater { id: tiles }
    }

    EmptyNote { id: note; visible: tiles.count === 0 }
}
