import QtQuick
import Pavira.Accounts
import Pavira.Localisation
import Pavira.Ui

Dialog {
    id: dialog

    function open(address: string) {
        email.text = address;
        fade.Show(true);
    }

    iconName: "key"
    title: Tr.text("reset_title")
    message: Tr.text("reset_message")
    buttons: [
        CancelButton {
            text: Tr.text("back")
            onClicked: dialog.fade.Show(false)
        },
        BusyButton {
            text: Tr.text("reset_send")
            enabled: !reset.sent
            busy: reset.busy
            onClicked: reset.OnClick()
        }
    ]

    PasswordForget {
        id: reset

        emailInput: email
    }

    EmailField {
        id: email

        width: parent.width
        onAccepted: reset.OnClick()
    }

    Notice {
        width: parent.width
        good: reset.sent
        text: Tr.text(reset.sent ? "reset_sent" : reset.error)
    }
}
