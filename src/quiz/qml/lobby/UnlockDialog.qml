import QtQuick
import Pavira.Localisation
import Pavira.Quiz
import Pavira.Ui

// A priced quiz: what it costs, what the child has, and whether that is enough.
Dialog {
    id: dialog

    required property UnlockQuiz unlock
    readonly property bool affordable: unlock.offer === UnlockQuiz.Affordable
    readonly property bool forSale: unlock.offer !== UnlockQuiz.NotForSale

    title: unlock.quizName
    message: affordable ? Tr.text("unlock_question") : forSale ? Tr.text("unlock_not_enough") : Tr.text("unlock_not_for_sale")
    buttons: [
        CancelButton {
            large: true
            text: dialog.affordable ? Tr.text("cancel") : Tr.text("ok")
            onClicked: dialog.fade.Show(false)
        },
        Button {
            visible: dialog.affordable
            large: true
            text: Tr.text("unlock_confirm")
            iconName: "unlocked"
            color: Theme.green
            onClicked: dialog.unlock.Unlock()
        }
    ]

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.margin

        Cover {
            width: 230
            height: 180
            url: dialog.unlock.quizImage
            iconName: "game-die"
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            visible: dialog.forSale
            spacing: Theme.gap

            Pill {
                width: 320
                text: Tr.text("unlock_price", [dialog.unlock.price])
                size: Theme.bodySize + 4
                iconName: "label"
            }

            Pill {
                width: 320
                text: Tr.text("unlock_money", [dialog.unlock.money])
                size: Theme.bodySize + 4
                iconName: "coin"
                color: dialog.affordable ? Theme.paper : Theme.red
            }
        }

        Connections {
            target: dialog.unlock

            function onOffered() { dialog.fade.Show(true); }
            function onUnlocked() { dialog.fade.Show(false); }
        }
    }
}
