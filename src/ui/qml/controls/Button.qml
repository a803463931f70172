import QtQuick

// A button with a text, and perhaps a picture (`iconName`) or a sign (`glyph`) before it.
RaisedButton {
    id: button

    property string iconName
    property string glyph
    property bool large: false // A child's size.
    readonly property real markWidth: iconName || glyph ? mark.width + Theme.smallGap + 4 : 0

    implicitWidth: Math.max(150, caption.implicitWidth + markWidth + leftPadding + rightPadding)
    implicitHeight: (large ? Theme.childControl : Theme.adultControl) + Theme.depth
    horizontalPadding: Theme.margin
    radius: large ? Theme.radius : Theme.smallRadius + 4

    contentItem: Item {
        Row {
            anchors.centerIn: parent
            height: parent.height
            spacing: Theme.smallGap + 4

            Item {
                id: mark

                visible: button.markWidth > 0
                width: button.large ? 48 : 32
                height: parent.height

                Icon {
                    anchors.centerIn: parent
                    name: button.iconName
                    size: mark.width + 4
                }

                Glyph {
                    anchors.centerIn: parent
                    name: button.glyph
                    size: mark.width - 2
                    color: button.textColor
                }
            }

            Label {
                id: caption

                width: Math.min(implicitWidth, button.availableWidth - button.markWidth)
                height: parent.height
                text: button.text
                size: button.large ? Theme.headingSize : Theme.bodySize
                bold: true
                wrap: false
                color: button.textColor
                Accessible.ignored: true
            }
        }
    }
}
