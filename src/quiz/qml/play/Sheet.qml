import QtQuick
import Pavira.Ui

// The room between a quiz screen's title and its lower edge, clear of the buttons in the corners.
Item {
    property real footRoom: 0 // Kept free underneath.

    anchors.horizontalCenter: parent.horizontalCenter
    y: Theme.childControl + Theme.margin + Theme.gap + Theme.smallGap
    width: Math.min(1200, parent.width - 2 * (Theme.pictureControl + Theme.margin + Theme.gap))
    height: parent.height - y - Theme.margin - Theme.smallGap - footRoom
}
