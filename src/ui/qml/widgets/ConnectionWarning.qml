import QtQuick
import Pavira.Localisation
import Pavira.Ui

// A notice that shows while the device has no network.
Item {
    implicitWidth: 480
    implicitHeight: 76

    VerifConnection {
        panelConnection: notice
    }

    Notice {
        id: notice

        anchors.fill: parent
        visible: false
        text: Tr.text("no_connection")
    }
}
