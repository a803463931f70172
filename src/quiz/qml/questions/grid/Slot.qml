import QtQuick
import Pavira.Quiz
import Pavira.Ui

// A place to drop an item on, a cell or the bar, which lights up under it.
DropArea {
    id: slot

    required property QuestionTWHHandler handler
    required property string name
    property color color: Theme.mist

    objectName: "slot:" + name
    onDropped: drop => handler.OnDrop((drop.source as DragHandeler).item, name)

    Rectangle {
        anchors.fill: parent
        radius: Theme.smallRadius
        color: slot.containsDrag ? Qt.tint(slot.color, Qt.alpha(Theme.sun, 0.35)) : slot.color
        border.color: slot.containsDrag ? Theme.sun : Theme.line
        border.width: 3
    }
}
