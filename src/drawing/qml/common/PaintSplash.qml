pragma ComponentBehavior: Bound
import QtQuick
import Pavira.Drawing
import Pavira.Ui

// Drops of paint that fly from where a fill began.
Item {
    id: splash

    property AGameManager manager
    property color color
    property real progress: 1

    visible: progress < 1
    opacity: Math.min(1, 4 * (1 - progress))

    Connections {
        target: splash.manager

        function onSplashed(point: point, color: color) {
            splash.x = point.x;
            splash.y = point.y;
            splash.color = color;
            splash.rotation += 47;
            burst.restart();
        }
    }

    NumberAnimation {
        id: burst

        target: splash
        property: "progress"
        from: 0
        to: 1
        duration: Theme.slow
        easing.type: Easing.OutCubic
    }

    Repeater {
        model: 10

        Rectangle {
            required property int index
            readonly property real reach: splash.progress * (index % 2 ? 62 : 96)

            x: Math.cos(index * Math.PI / 5) * reach - width / 2
            y: Math.sin(index * Math.PI / 5) * reach - width / 2
            width: (index % 2 ? 20 : 30) * (1.2 - 0.6 * splash.progress)
            height: width
            radius: width / 2
            color: splash.color
            border.color: Theme.paper
            border.width: 3
        }
    }
}
