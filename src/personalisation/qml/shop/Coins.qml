import QtQuick
import Pavira.Localisation
import Pavira.Ui

// A number of coins on a pill.
Rectangle {
    id: coins

    required property int amount
    property int size: Theme.headingSize

    width: row.width + size
    height: size * 1.75
    radius: height / 2
    color: Theme.paper
    Accessible.role: Accessible.StaticText
    Accessible.name: Tr.text("shop_coins", [amount])

    Row {
        id: row

        anchors.centerIn: parent
        spacing: coins.size / 4

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "coin"
            size: coins.size * 1.25
        }

        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: coins.amount
            size: coins.size
            bold: true
            Accessible.ignored: true
        }
    }
}
