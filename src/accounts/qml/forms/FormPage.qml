import QtQuick
import Pavira.Ui

// A screen of settings: a back button, and a card with a title above its children.
Panel {
    id: page

    default property alias content: body.data
    property string title
    readonly property real contentWidth: 940
    readonly property real halfWidth: (contentWidth - Theme.margin) / 2

    signal backRequested

    Backdrop {}

    BackButton {
        onClicked: page.backRequested()
    }

    Card {
        anchors.centerIn: parent
        width: page.contentWidth + 2 * Theme.margin
        height: column.height + 2 * Theme.margin

        Column {
            id: column

            anchors.centerIn: parent
            width: page.contentWidth
            spacing: Theme.gap

            Label {
                width: parent.width
                text: page.title
                size: Theme.titleSize
                bold: true
                wrap: false
                horizontalAlignment: Text.AlignHCenter
            }

            Column {
                id: body

                width: parent.width
                spacing: Theme.gap
            }
        }
    }
}
