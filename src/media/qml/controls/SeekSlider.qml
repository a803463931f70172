import QtQuick
import Pavira.Localisation
import Pavira.Ui

// Shows `progress` except while it is held, when it tells where to go by `moved`.
Slider {
    id: slider

    property real progress

    text: Tr.text("media_position")
    large: true
    color: enabled ? Theme.orange : Theme.line

    Binding {
        target: slider
        property: "value"
        value: slider.progress
        when: !slider.pressed
        restoreMode: Binding.RestoreNone
    }
}
