pragma ComponentBehavior: Bound
import QtQuick

// Cuts its children to a rounded rectangle; with half the size as `radius`, to a circle.
Item {
    id: frame

    property real radius: Theme.smallRadius

    layer.enabled: visible
    layer.smooth: true
    layer.textureSize: Qt.size(width * Viewport.pixelRatio, height * Viewport.pixelRatio) // qmllint disable type
    layer.effect: ShaderEffect {
        readonly property size extent: Qt.size(width, height)
        readonly property real radius: frame.radius

        fragmentShader: "qrc:/qt/qml/Pavira/Ui/shaders/rounded.frag.qsb"
    }
}
