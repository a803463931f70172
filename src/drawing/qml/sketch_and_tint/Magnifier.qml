import QtQuick
import Pavira.Drawing
import Pavira.Ui

// Shows, enlarged, what the finger hides. It keeps to the upper corner that is farther from the finger.
Rectangle {
    id: magnifier

    property DrawingArea area
    property Item picture
    // How much of the picture it shows across, in world units.
    readonly property real span: visible ? area.mapToItem(picture, width / 2, 0).x - area.mapToItem(picture, 0, 0).x : 1

    objectName: "CursorZoomOutput"
    x: area.pointer.x > area.width / 2 ? Theme.smallGap : area.width - width - Theme.smallGap
    y: Theme.smallGap
    width: 168
    height: width
    radius: width / 2
    color: Theme.paper
    border.color: Theme.violet
    border.width: 8

    CursorZoomCamera {
        id: camera

        cursor: magnifier.area.mapToItem(magnifier.picture, magnifier.area.pointer)
    }

    ShaderEffectSource {
        id: lens

        sourceItem: magnifier.visible ? magnifier.picture : null
        sourceRect: Qt.rect(camera.position.x - magnifier.span / 2, camera.position.y - magnifier.span / 2, // qmllint disable type
                            magnifier.span, magnifier.span)
        textureSize: Qt.size(256, 256) // qmllint disable type
        visible: false
    }

    ShaderEffect {
        readonly property ShaderEffectSource source: lens
        readonly property size extent: Qt.size(width, height)
        readonly property real radius: width / 2

        anchors.fill: parent
        anchors.margins: magnifier.border.width - 1
        fragmentShader: "qrc:/qt/qml/Pavira/Ui/shaders/rounded.frag.qsb"
    }
}
