pragma ComponentBehavior: Bound
import QtQuick
import Pavira.Ui

// A picture repeated sideways without end. It moves `depth` times as fast as the ground.
Item {
    id: strip

    required property url source
    required property real depth
    required property real cameraX
    property real drift
    readonly property real period: 1600
    readonly property real offset: width / 2 - cameraX * depth - drift

    width: parent.width

    Repeater {
        model: Math.ceil(strip.width / strip.period) + 1

        // A unit wider than the period, so that no seam opens between two copies. The copies share a texture.
        VectorBackdrop {
            required property int index

            x: strip.offset + (index - Math.ceil(strip.offset / strip.period)) * strip.period
            width: strip.period + 1
            height: strip.height
            source: strip.source
            fillMode: VectorBackdrop.Stretch
            pixelRatio: Viewport.pixelRatio // qmllint disable type
        }
    }
}
