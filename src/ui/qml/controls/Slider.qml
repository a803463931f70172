import QtQuick
import QtQuick.Templates as T

T.Slider {
    id: slider

    required property string text // The accessible name.
    property color color: Theme.violet
    property bool large: false // A child's size.
    readonly property real knobSize: large ? 64 : 48

    implicitWidth: 360
    implicitHeight: large ? Theme.childControl : Theme.adultControl
    focusPolicy: Qt.NoFocus
    Accessible.name: text

    background: Rectangle {
        y: (slider.height - height) / 2
        width: slider.width
        height: slider.large ? 24 : 18
        radius: height / 2
        color: Theme.line

        Rectangle {
            x: slider.mirrored ? parent.width - width : 0
            width: knob.width / 2 + slider.position * (parent.width - knob.width)
            height: parent.height
            radius: parent.radius
            color: slider.color
        }
    }

    handle: Rectangle {
        id: knob

        x: slider.visualPosition * (slider.width - width)
        y: (slider.height - height) / 2
        width: slider.knobSize
        height: width
        radius: width / 2
        scale: slider.pressed ? 1.12 : 1
        color: Theme.paper
        border.color: slider.color
        border.width: 7
    }
}
