import QtQuick

// A chunky face on a darker edge, which dips the moment it is touched. The content dips with it.
Pressable {
    id: button

    property color color: Theme.violet
    property real radius: Theme.radius
    property color borderColor: "transparent"
    property real borderWidth: 0
    readonly property color faceColor: enabled ? color : Theme.mist
    readonly property color textColor: enabled ? Theme.textOn(color) : Theme.inkSoft
    readonly property real dip: down ? Theme.depth - 1 : 0

    topPadding: padding + dip
    bottomPadding: padding + Theme.depth - dip

    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: Theme.depth
            radius: button.radius
            color: Theme.edgeOf(button.faceColor)
        }

        Rectangle {
            y: button.dip
            width: parent.width
            height: parent.height - Theme.depth
            radius: button.radius
            color: button.faceColor
            border.color: button.borderColor
            border.width: button.borderWidth
        }
    }
}
