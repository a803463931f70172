pragma ComponentBehavior: Bound
import QtQuick
import Pavira.Ui

// One shower of confetti, with balloons rising through it. It is still, and hidden, once it has fallen.
Item {
    id: confetti

    readonly property var colours: [Theme.sun, Theme.orange, Theme.pink, Theme.sky, Theme.grass, Theme.violet]
    property real progress

    function play() {
        shower.restart();
    }

    anchors.fill: parent
    visible: shower.running

    NumberAnimation on progress {
        id: shower

        running: false
        from: 0
        to: 1
        duration: 9000
    }

    Repeater {
        model: confetti.visible ? 90 : 0

        Rectangle {
            required property int index
            readonly property real lane: Math.random()
            readonly property real start: Math.random() * 0.55
            readonly property real fallen: (confetti.progress - start) / (0.3 + index % 4 * 0.05)

            x: lane * confetti.width + 30 * Math.sin(fallen * 9 + index)
            y: fallen * (confetti.height + 60) - 30
            width: 18
            height: index % 3 ? 10 : 18
            radius: index % 3 ? 3 : 9
            rotation: fallen * 700 + index * 40
            color: confetti.colours[index % confetti.colours.length]
            antialiasing: true
        }
    }

    Repeater {
        model: confetti.visible ? 8 : 0

        Icon {
            required property int index
            readonly property real risen: (confetti.progress - index * 0.06) / 0.55

            x: (index % 2 ? confetti.width - 160 : 20) + 40 * Math.sin(risen * 6 + index)
            y: confetti.height - risen * (confetti.height + size)
            name: "balloon"
            size: 110 + index % 3 * 20
        }
    }
}
