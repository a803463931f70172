import QtQuick
import Pavira.Ui

// A squiggle as thick as the stroke. The chosen one is half see-through, inside a ring.
Pressable {
    id: button

    property real thickness
    property color color
    property bool selected

    function squiggle(stroke: color, width: real): string {
        return `<path d="M22 56q11-26 22-12t22-12" fill="none" stroke="${stroke}" stroke-width="${width}"
                      stroke-linecap="round"/>`;
    }

    implicitWidth: Theme.childControl
    implicitHeight: Theme.childControl
    sound: "pop"
    Accessible.checked: selected

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius - Theme.smallGap
        color: Theme.paper
        border.color: Theme.violet
        border.width: 5
        visible: button.selected
    }

    Picture {
        anchors.fill: parent
        scale: button.down ? 0.9 : 1
        opacity: button.selected ? 0.5 : 1
        source: "data:image/svg+xml," + encodeURIComponent(
            `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 88 88">
             ${button.squiggle(Qt.darker(button.color, 1.25), button.thickness * 34 + 3)}
             ${button.squiggle(button.color, button.thickness * 34)}</svg>`)
    }
}
