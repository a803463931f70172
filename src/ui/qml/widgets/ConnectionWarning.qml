import QtQuick
import Pavira.Localisation
import Pavira.Ui

// A notice over the whole screen, at its top, while the device has no network. Touches go through it.
Item {
    anchors.fill: parent
    z: 1000

    VerifConnection {
        panelConnection: notice
    }

    Item {
        width: parent.width
        // Below the buttons along the top, which it leaves free.
        y: Theme.margin + Theme.childControl + Theme.depth

        Toast {
            id: notice

            objectName: "networkMissing"
            visible: false
            iconName: "satellite-antenna"
            text: Tr.text("network_missing")
        }
    }
}
