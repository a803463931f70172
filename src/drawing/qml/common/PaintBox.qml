import QtQuick
import Pavira.Ui

// A card of six rows of swatches.
Card {
    default property alias swatches: grid.data
    property alias columns: grid.columns

    width: grid.columns * 80 + 2 * Theme.smallGap
    height: 6 * 80 + 2 * Theme.smallGap

    Grid {
        id: grid

        anchors.fill: parent
        anchors.margins: Theme.smallGap
    }
}
