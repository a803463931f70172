import QtQuick
import Pavira.Localisation
import Pavira.Ui

// What stands in the middle of its parent while a picture is on its way, or when it will not come.
Item {
    id: status

    property bool loading
    property bool failed
    readonly property real room: Math.min(width, height)

    anchors.fill: parent

    WaitingDots {
        anchors.centerIn: parent
        size: Math.min(26, status.room / 6)
        visible: status.loading
    }

    Icon {
        anchors.centerIn: parent
        name: visible ? "framed-picture" : ""
        size: Math.min(120, status.room * 0.6)
        opacity: 0.35
        visible: status.failed
        Accessible.name: Tr.text("media_unavailable")
    }
}
