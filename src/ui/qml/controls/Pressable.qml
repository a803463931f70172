import QtQuick
import QtQuick.Templates as T
import Pavira.Audio

// The base of all that can be tapped. It has no look of its own; `text` is its accessible name.
T.AbstractButton {
    property string sound: "tap" // The effect that a tap plays; empty for none.

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    hoverEnabled: false
    focusPolicy: Qt.NoFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    onReleased: Sounds.Play(sound)
}
