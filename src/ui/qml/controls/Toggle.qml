import QtQuick
import Pavira.Platform

// An on/off switch with its text beside it.
Pressable {
    id: toggle

    implicitWidth: track.width + Theme.gap + caption.implicitWidth
    implicitHeight: Theme.adultControl
    checkable: true
    Accessible.role: Accessible.CheckBox

    Rectangle {
        id: track

        property real position: toggle.checked ? 1 : 0

        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 80
        height: 46
        radius: height / 2
        color: toggle.checked ? Theme.green : Theme.line
        scale: toggle.down ? 0.94 : 1

        Behavior on position {
            enabled: !Clock.paused

            NumberAnimation {
                duration: Theme.quick
            }
        }

        Rectangle {
            anchors.left: parent.left
            anchors.leftMargin: 5 + track.position * (track.width - track.height)
            anchors.verticalCenter: parent.verticalCenter
            width: track.height - 10
            height: width
            radius: width / 2
            color: Theme.paper

            Glyph {
                anchors.centerIn: parent
                visible: toggle.checked
                name: "check"
                size: 22
                color: Theme.green
            }
        }
    }

    Label {
        id: caption

        anchors.fill: parent
        anchors.leftMargin: track.width + Theme.gap
        text: toggle.text
        Accessible.ignored: true
    }
}
