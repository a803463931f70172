import QtQuick
import Pavira.Localisation
import Pavira.Ui

// Pops up when there is something to submit, and beats gently until it is tapped.
MainAction {
    id: button

    property bool allowed
    property bool alwaysShown
    property real beat
    property real presence: allowed || alwaysShown ? 1 : 0

    text: Tr.text("quiz_submit")
    glyph: "check"
    enabled: allowed
    visible: presence > 0
    scale: presence

    Behavior on presence {
        NumberAnimation { duration: Theme.normal; easing.type: button.allowed ? Easing.OutBack : Easing.InQuad }
    }

    // Only a ring moves, so that the button holds still under a finger.
    Rectangle {
        z: -2
        width: button.size
        height: width
        radius: width / 2
        color: Theme.paper
        scale: 1 + 0.35 * button.beat
        opacity: button.beat > 0 ? 0.8 * (1 - button.beat) : 0
    }

    NumberAnimation on beat {
        running: button.allowed && button.visible && !button.alwaysShown
        from: 0
        to: 1
        duration: 1100
        loops: 3
        alwaysRunToEnd: true
    }
}
