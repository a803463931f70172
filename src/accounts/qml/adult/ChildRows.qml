import QtQuick
import Pavira.Localisation
import Pavira.Ui

// A list of ChildRow. Past four, it shows a part of the next one, and scrolls.
ListView {
    id: list

    width: parent.width
    height: Math.min(Math.max(count, 1), 4.4) * (104 + spacing) - spacing
    spacing: Theme.smallGap
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Label {
        width: list.width
        height: list.height
        visible: list.count === 0
        text: Tr.text("adult_no_children")
        color: Theme.inkSoft
        horizontalAlignment: Text.AlignHCenter
    }
}
