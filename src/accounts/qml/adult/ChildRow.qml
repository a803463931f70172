import QtQuick
import Pavira.Ui

// A child's picture and first name, and at the far end the controls that are its children.
Rectangle {
    id: row

    default property alias controls: slot.data
    property alias picture: portrait.picture
    property alias name: caption.text

    width: ListView.view ? ListView.view.width : 0
    height: 104
    radius: Theme.smallRadius + 4
    color: Theme.paper

    ProfilePicture {
        id: portrait

        anchors.left: parent.left
        anchors.leftMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 80
        height: width
        automatic: false
    }

    // As wide as the name, so that it stays beside the picture whichever way the name reads.
    Label {
        id: caption

        anchors.left: portrait.right
        anchors.leftMargin: Theme.gap
        width: Math.min(implicitWidth, row.width - portrait.width - slot.width - 4 * Theme.gap)
        height: row.height
        bold: true
        wrap: false
    }

    Row {
        id: slot

        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap
    }
}
