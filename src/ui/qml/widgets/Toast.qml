import QtQuick

// A short message that drops in at the top of its parent while it has a text. Touches go through it.
Card {
    id: toast

    property alias text: message.text
    property alias iconName: icon.name

    anchors.horizontalCenter: parent.horizontalCenter
    z: 100
    width: row.width + 2 * Theme.margin
    height: 104
    visible: text !== ""
    color: Theme.paper
    border.color: Theme.sun
    border.width: 5

    NumberAnimation on y {
        running: toast.visible
        from: 0
        to: Theme.margin
        duration: Theme.normal
        easing.type: Easing.OutBack
    }

    Row {
        id: row

        anchors.centerIn: parent
        spacing: Theme.gap

        Icon {
            id: icon
        }

        Label {
            id: message

            width: Math.min(implicitWidth, 760)
            height: icon.height
            size: Theme.headingSize
            bold: true
            wrap: false
        }
    }
}
