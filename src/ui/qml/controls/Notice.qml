import QtQuick

// A message beside a form: a fault, or with `good` a success. It shows while it has a text.
Rectangle {
    id: notice

    property alias text: message.text
    property bool good: false

    implicitWidth: 420
    implicitHeight: Math.max(message.implicitHeight, icon.height) + Theme.gap
    visible: text !== ""
    radius: Theme.smallRadius
    color: Qt.tint(Theme.paper, Qt.alpha(good ? Theme.green : Theme.red, 0.12))

    Icon {
        id: icon

        anchors.left: parent.left
        anchors.leftMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        name: notice.good ? "check-mark-button" : "warning"
        size: 34
    }

    Label {
        id: message

        anchors.left: icon.right
        anchors.right: parent.right
        anchors.margins: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        size: Theme.smallSize
    }
}
