import QtQuick
import Pavira.Localisation

// A number between an up and a down button, which repeat while they are held.
Column {
    id: stepper

    required property string title
    required property string value
    required property bool canRise
    required property bool canFall
    /// A start that nobody has chosen yet.
    property bool muted: false

    signal stepped(int by)

    component Arrow: RaisedButton {
        id: arrow

        property alias glyph: sign.name

        width: parent.width
        height: 48 + Theme.depth
        radius: Theme.smallRadius
        autoRepeat: true

        contentItem: Item {
            Glyph {
                id: sign

                anchors.centerIn: parent
                size: 30
                color: arrow.textColor
            }
        }
    }

    width: 110
    spacing: Theme.smallGap

    Label {
        width: parent.width
        height: 28
        text: stepper.title
        size: Theme.smallSize
        color: Theme.inkSoft
        horizontalAlignment: Text.AlignHCenter
    }

    Arrow {
        text: Tr.text("step_up", [stepper.title])
        glyph: "up"
        enabled: stepper.canRise
        onClicked: stepper.stepped(1)
    }

    Rectangle {
        width: parent.width
        height: Theme.adultControl
        radius: Theme.smallRadius
        border.width: 3
        border.color: Theme.line

        Label {
            anchors.fill: parent
            text: stepper.value
            size: Theme.headingSize
            bold: !stepper.muted
            color: stepper.muted ? Theme.inkSoft : Theme.ink
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Arrow {
        text: Tr.text("step_down", [stepper.title])
        glyph: "down"
        enabled: stepper.canFall
        onClicked: stepper.stepped(-1)
    }
}
