import QtQuick
import Pavira.Ui

// A card of swatches. It keeps one size whatever the choices it holds at present: as few columns as let it
// hold `capacity` of them within the height `room`.
Card {
    id: box

    default property alias swatches: grid.data
    required property int capacity
    required property real room
    readonly property int rows: Math.ceil(capacity / grid.columns)

    width: grid.columns * Theme.childControl + 2 * Theme.smallGap
    height: rows * Theme.childControl + 2 * Theme.smallGap

    Grid {
        id: grid

        anchors.fill: parent
        anchors.margins: Theme.smallGap
        columns: Math.ceil(box.capacity / Math.max(1, Math.floor((box.room - 2 * Theme.smallGap) / Theme.childControl)))
    }
}
