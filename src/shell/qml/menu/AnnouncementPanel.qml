import QtQuick
import Pavira.Localisation
import Pavira.Ui

// The board on which announcements are pinned, over the locked menu.
StackPanel {
    id: panel

    property alias content: board.data

    signal closed

    objectName: "Announcements"

    Card {
        anchors.centerIn: parent
        width: 960
        height: 640

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.margin
            height: 64
            spacing: Theme.gap

            Icon {
                name: "megaphone"
            }

            Label {
                height: parent.height
                text: Tr.text("menu_announcements")
                size: Theme.titleSize
                bold: true
            }
        }

        Column {
            anchors.centerIn: board
            visible: board.visibleChildren.length === 0
            spacing: Theme.gap

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "open-mailbox-with-lowered-flag"
                size: 200
            }

            Label {
                text: Tr.text("menu_no_announcements")
                size: Theme.headingSize
                color: Theme.inkSoft
            }
        }

        Item {
            id: board

            anchors.fill: parent
            anchors.margins: Theme.margin
            anchors.topMargin: 112
        }
    }

    BackButton {
        onClicked: panel.closed()
    }
}
