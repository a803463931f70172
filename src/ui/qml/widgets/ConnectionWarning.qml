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

    NoticePlacer {
        id: place

        notice: notice
        // Below the buttons along the top, which it leaves free, where no card is in the way.
        usualTop: Theme.margin + Theme.childControl + Theme.depth + Theme.margin
        gap: Theme.gap
    }

    Item {
        width: parent.width
        // The notice drops in to a margin below this.
        y: place.top - Theme.margin

        Toast {
            id: notice

            objectName: "networkMissing"
            visible: false
            iconName: "satellite-antenna"
            text: Tr.text("network_missing")
            scale: place.scale
            transformOrigin: Item.Top
        }
    }
}
