import QtQuick
import Pavira.Ui

// A to-and-fro from -1 to 1 and back, for what moves only to look alive. It builds up from stillness when
// `swaying` is set and dies away to 0 when it is cleared, so that what follows it neither jumps nor halts in
// mid-swing; then it asks for no more frames. Hidden, it stops at once, and starts from 0 when it shows.
Item {
    id: sway

    property bool swaying: true
    // The screen rests: what stops it then dies away within a moment, so that a screen left alone is still soon
    // after its rest begins. Set it before `swaying` changes.
    property bool resting: false
    // Milliseconds of one whole to-and-fro.
    required property real period
    // Milliseconds in which it builds up or dies away.
    property real settling: period
    readonly property real value: strength * Math.sin(phase)
    property real strength: swaying ? 1 : 0
    property real phase

    Behavior on strength {
        enabled: sway.visible

        NumberAnimation { duration: sway.resting ? Theme.slow : sway.settling; easing.type: Easing.InOutSine }
    }

    NumberAnimation on phase {
        running: sway.visible && (sway.swaying || sway.strength > 0)
        loops: Animation.Infinite
        from: 0
        to: 2 * Math.PI
        duration: sway.period
    }
}
