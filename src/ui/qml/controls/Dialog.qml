import QtQuick
import Pavira.Ui

// A card in the middle of a dimmed screen: a picture, a title, a message, any children, then `buttons`.
Panel {
    id: dialog

    default property alias content: body.data
    property alias buttons: buttonRow.data
    property string iconName
    property string title
    property string message
    property real cardWidth: 680
    readonly property real contentWidth: cardWidth - 4 * Theme.gap - 2 * Theme.smallGap

    fade.defaultDuration: Theme.normal / 1000

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }

    Card {
        anchors.centerIn: parent
        width: dialog.cardWidth
        height: column.height + 2 * Theme.margin + Theme.gap
        objectName: "dialogCard"
        scale: 0.9 + 0.1 * dialog.opacity
        Accessible.role: Accessible.Dialog

        ClearOfNotices {}

        Column {
            id: column

            anchors.centerIn: parent
            width: dialog.contentWidth
            spacing: Theme.gap + 4

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: dialog.iconName
                name: dialog.iconName
                size: 104
            }

            Label {
                width: parent.width
                visible: dialog.title
                text: dialog.title
                size: Theme.headingSize
                bold: true
                horizontalAlignment: Text.AlignHCenter
            }

            Label {
                width: parent.width
                height: Math.min(implicitHeight, 300)
                visible: dialog.message
                text: dialog.message
                horizontalAlignment: Text.AlignHCenter
            }

            Column {
                id: body

                width: parent.width
                spacing: Theme.gap
            }

            Row {
                id: buttonRow

                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.margin
            }
        }
    }
}
