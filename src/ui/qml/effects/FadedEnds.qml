pragma ComponentBehavior: Bound
import QtQuick

// Cuts its children to its bounds, fading them out over `fade` at its left and right ends: for what slides
// in and out of a lane, which then seems to come from behind what stands beyond it.
Item {
    id: lane

    property real fade: 2 * Theme.gap

    clip: true
    layer.enabled: visible
    layer.smooth: true
    layer.textureSize: Qt.size(width * Viewport.pixelRatio, height * Viewport.pixelRatio) // qmllint disable type
    layer.effect: ShaderEffect {
        readonly property real fade: Math.min(0.5, lane.fade / Math.max(1, lane.width))

        fragmentShader: "qrc:/qt/qml/Pavira/Ui/shaders/faded.frag.qsb"
    }
}
