import QtQuick
import Pavira.Ui

// What lies behind the places: the sky, and the distant land whose foot is this item's lower edge.
Rectangle {
    id: sky

    required property real cameraX
    required property bool shown
    property bool sunny: true
    // Nothing drifts or floats meanwhile.
    property bool resting: false

    gradient: Gradient {
        GradientStop { position: 0; color: "#6CC7FF" }
        GradientStop { position: 0.7; color: "#DDF5FF" }
    }

    Picture {
        objectName: "godApproves"
        x: sky.width / 2 + 330 - sky.cameraX * 0.05
        y: sky.height * 0.42 - 220
        width: 150
        height: 150
        source: sky.shown ? "qrc:/img/menu/sun.svg" : ""
        opacity: sky.sunny ? 1 : 0
        visible: opacity > 0

        Behavior on opacity {
            NumberAnimation { duration: 4 * Theme.slow }
        }
    }

    ParallaxLayer {
        id: clouds

        objectName: "clouds"
        y: sky.height * 0.5 - 360
        height: 340
        source: sky.shown ? "qrc:/img/menu/clouds.svg" : ""
        depth: 0.12
        cameraX: sky.cameraX

        // So slow that it may stop and go on where it stood.
        NumberAnimation on drift {
            running: sky.visible
            paused: sky.resting
            loops: Animation.Infinite
            from: 0
            to: clouds.period
            duration: 240000
        }
    }

    Picture {
        id: balloon

        x: sky.width / 2 - 440 - sky.cameraX * 0.2
        y: sky.height - 671 - 11 * bob.value
        width: 84
        height: 119
        source: sky.shown ? "qrc:/img/menu/balloon.svg" : ""

        Sway {
            id: bob

            // Only the rest stops it.
            swaying: !sky.resting
            period: 8000
            settling: Theme.slow
        }
    }

    ParallaxLayer {
        y: sky.height - 540
        height: 300
        source: sky.shown ? "qrc:/img/menu/mountains.svg" : ""
        depth: 0.3
        cameraX: sky.cameraX
    }

    ParallaxLayer {
        y: sky.height - 420
        height: 260
        source: sky.shown ? "qrc:/img/menu/hills.svg" : ""
        depth: 0.6
        cameraX: sky.cameraX
    }
}
