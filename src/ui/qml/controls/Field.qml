import QtQuick
import QtQuick.Templates as T
import Pavira.Foundation
import Pavira.Localisation

// One line of input. The placeholder is its accessible name; a `password` has an eye to peek with.
// A field that a form fills in beforehand gives a `captionWidth`: its name then stays at its start, filled or not.
T.TextField {
    id: field

    property bool password: false
    property bool invalid: false
    property real captionWidth: 0
    readonly property bool mirrored: LayoutMirroring.enabled
    readonly property real startPadding: Theme.gap + 4 + (captionWidth > 0 ? captionWidth + Theme.gap : 0)
    readonly property real endPadding: password ? Theme.adultControl : Theme.gap + 4

    implicitWidth: 420
    implicitHeight: Theme.adultControl + 4
    leftPadding: mirrored ? endPadding : startPadding
    rightPadding: mirrored ? startPadding : endPadding
    color: Theme.ink
    selectionColor: Theme.violet
    selectedTextColor: Theme.paper
    selectByMouse: true
    font.family: Theme.font
    font.weight: Font.Medium
    font.pixelSize: Theme.bodySize
    horizontalAlignment: TextInput.AlignLeft
    verticalAlignment: TextInput.AlignVCenter
    echoMode: password ? TextInput.Password : TextInput.Normal
    Accessible.name: placeholderText
    onVisibleChanged: if (!visible) focus = false // Or it would go on taking keys.

    background: Rectangle {
        radius: Theme.smallRadius
        color: field.enabled ? Theme.paper : Theme.mist
        border.width: 3
        border.color: field.invalid ? Theme.red : field.activeFocus ? Theme.violet : Theme.line
    }

    Label {
        x: field.leftPadding
        width: field.width - field.leftPadding - field.rightPadding
        height: field.height
        visible: !field.length && !field.preeditText && field.captionWidth <= 0
        text: field.placeholderText
        color: Theme.inkSoft
        wrap: false
        Accessible.ignored: true
    }

    Label {
        x: field.mirrored ? field.width - width - Theme.gap - 4 : Theme.gap + 4
        width: field.captionWidth
        height: field.height
        visible: field.captionWidth > 0
        text: field.placeholderText
        size: Theme.smallSize
        bold: true
        wrap: false
        color: Theme.inkSoft
        Accessible.ignored: true
    }

    PasswordPreviewToggle {
        id: preview

        enabled: field.password
    }

    Pressable {
        anchors.right: parent.right
        width: Theme.adultControl
        height: parent.height
        visible: field.password
        text: Tr.text("show_password")
        scale: down ? 0.85 : 1
        onClicked: preview.PreviewPassword()

        Glyph {
            anchors.centerIn: parent
            name: field.echoMode === TextInput.Password ? "eye" : "eye-off"
            size: 32
            color: Theme.violet
        }
    }
}
