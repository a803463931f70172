import QtQuick
import Pavira.Audio
import Pavira.Localisation
import Pavira.Personalisation
import Pavira.Ui

// The purchase dialog and its refusal, shared by all the pickers of a scene.
Item {
    id: dialogs

    readonly property FadeEffect buyPopup: buy.fade
    readonly property FadeEffect notEnoughMoneyPopup: refusal.fade
    property PersonalizationBase picker
    property shopTile item

    function offer(from: PersonalizationBase, offered: shopTile) {
        picker = from;
        item = offered;
    }

    anchors.fill: parent

    PanelEntry { panel: buy.fade }
    PanelEntry { id: entry; panel: refusal.fade }

    Connections {
        target: dialogs.picker

        function onBought() {
            Sounds.Play("coin");
        }
    }

    Dialog {
        id: buy

        objectName: "BuyPopup"
        title: Tr.text("shop_buy")
        cardWidth: 600
        buttons: [
            CancelButton {
                text: Tr.text("shop_no")
                glyph: "close"
                large: true
                onClicked: dialogs.picker.Decline()
            },
            Button {
                text: Tr.text("shop_yes")
                glyph: "check"
                color: Theme.green
                large: true
                onClicked: dialogs.picker.Buy()
            }
        ]

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 260
            height: 260
            radius: Theme.radius
            color: Theme.mist

            Picture {
                x: 20
                y: 12
                width: 220
                height: 220
                source: dialogs.item.icon
            }

            Coins {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: -Theme.smallGap
                amount: dialogs.item.price
                border.color: Theme.sun
                border.width: 4
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.smallGap
            topPadding: Theme.smallGap

            Label {
                anchors.verticalCenter: purse.verticalCenter
                text: Tr.text("shop_you_have")
            }

            Coins {
                id: purse

                amount: dialogs.picker ? dialogs.picker.kidsMoney : 0
                size: Theme.bodySize
            }
        }
    }

    Dialog {
        id: refusal

        objectName: "NotEnoughMoneyPopup"
        iconName: "purse"
        readonly property bool kept: !dialogs.picker || dialogs.picker.purchasesKept

        title: kept ? Tr.text("shop_not_enough") : Tr.text("shop_not_kept")
        message: kept ? Tr.text("shop_not_enough_hint") : Tr.text("shop_not_kept_hint")
        buttons: Button {
            text: Tr.text("shop_ok")
            large: true
            onClicked: entry.stack.CloseIfTop(refusal.fade)

            BackButtonHelper {}
        }
    }
}
