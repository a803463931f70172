import QtQuick
import Pavira.Ui

// One line of the settings: a picture and a text, and at the far end the control that is its child.
Rectangle {
    id: row

    default property alias control: slot.data
    property alias iconName: icon.name
    property alias text: caption.text

    width: parent.width
    height: 98
    radius: Theme.smallRadius + 4
    color: Theme.paper

    Icon {
        id: icon

        anchors.left: parent.left
        anchors.leftMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        size: 56
    }

    Label {
        id: caption

        anchors.left: icon.right
        anchors.right: slot.left
        anchors.margins: Theme.gap
        height: row.height
    }

    Row {
        id: slot

        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
    }
}
