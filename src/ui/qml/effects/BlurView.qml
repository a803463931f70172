import QtQuick

// A blurred copy of `target`; `size` runs from 0, sharp, to 2.
ShaderEffect {
    id: view

    required property Item target
    property real size: 2
    readonly property real reduction: 6
    readonly property size spread: Qt.size(size * reduction / 2 / width, size * reduction / 2 / height)
    property var source: ShaderEffectSource {
        sourceItem: view.visible ? view.target : null
        textureSize: Qt.size(view.width / view.reduction, view.height / view.reduction) // qmllint disable type
        smooth: true
    }

    opacity: Math.min(1, size)
    fragmentShader: "qrc:/qt/qml/Pavira/Ui/shaders/blur.frag.qsb"
}
