import QtQuick
import Pavira.Ui

// One choice of a palette: a dab of paint, a gradient or a picture. The chosen one grows and wears a ring.
Pressable {
    id: swatch

    property var colors: []
    property string iconName
    property bool selected
    readonly property string stops: colors.map(
        (color, key) => `<stop offset="${key / Math.max(colors.length - 1, 1)}" stop-color="${color}"/>`).join("")

    implicitWidth: Theme.childControl
    implicitHeight: Theme.childControl
    sound: "pop"
    Accessible.checked: selected

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.paper
        border.color: Theme.violet
        border.width: 4
        visible: swatch.selected
    }

    // The dab itself is as big as a child's control: the ring lies just outside it.
    Item {
        anchors.centerIn: parent
        width: Theme.childControl - 8
        height: width
        scale: swatch.down ? 0.85 : swatch.selected ? 1.05 : 1
        rotation: swatch.selected ? -12 : 0

        Behavior on scale { NumberAnimation { duration: Theme.quick } }
        Behavior on rotation { NumberAnimation { duration: Theme.slow; easing.type: Easing.OutElastic } }

        Icon {
            anchors.centerIn: parent
            name: swatch.iconName
            size: parent.width - 6
        }

        Picture {
            anchors.fill: parent
            source: swatch.iconName ? "" : "data:image/svg+xml," + encodeURIComponent(
                `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 60 60">
                 <linearGradient id="paint" x1="0.1" y1="0.1" x2="0.9" y2="0.9">${swatch.stops}</linearGradient>
                 <path d="M30 2c9-1 11 4 17 7s12 9 10 18-1 12-6 19-11 13-21 12-12-4-18-8S1 40 3 30 5 17 11 11 21 3 30 2z"
                       fill="url(#paint)" stroke="${Theme.ink}" stroke-opacity=".18" stroke-width="2"/>
                 <path d="M15 22q3-7 10-9" fill="none" stroke="#FFF" stroke-opacity=".6" stroke-width="5"
                       stroke-linecap="round"/></svg>`)
        }
    }
}
