pragma ComponentBehavior: Bound
import QtQuick

// The sign that something is under way: three dots that hop while they are visible.
Row {
    id: dots

    property real size: 26
    property real phase

    spacing: size / 2
    topPadding: size

    NumberAnimation on phase {
        running: dots.visible
        from: 0
        to: 2 * Math.PI
        duration: 900
        loops: Animation.Infinite
    }

    Repeater {
        model: [Theme.orange, Theme.sun, Theme.pink]

        Rectangle {
            id: dot

            required property int index
            required property color modelData

            width: dots.size
            height: width
            radius: width / 2
            color: modelData
            transform: Translate {
                y: -dots.size * Math.max(0, Math.sin(dots.phase - dot.index * 0.8))
            }
        }
    }
}
