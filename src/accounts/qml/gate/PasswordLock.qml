import QtQuick
import Pavira.Accounts
import Pavira.Localisation
import Pavira.Ui

// Asks for the adult's password after checker.Lock().
Dialog {
    id: lock

    readonly property alias checker: checker
    property bool cancellable: true
    property string openText: Tr.text("lock_open")

    signal passwordValid
    signal cancelled

    iconName: "locked-with-key"
    title: Tr.text("lock_title")
    message: Tr.text("lock_message")

    buttons: [
        CancelButton {
            visible: lock.cancellable
            onClicked: {
                lock.fade.Show(false);
                lock.cancelled();
            }
        },
        Button {
            text: lock.openText
            onClicked: checker.CheckPassword()
        }
    ]

    ParentalGateChecker {
        id: checker

        passwordInputField: password
        lockPanel: lock.fade
        onPasswordValid: lock.passwordValid()
    }

    Field {
        id: password

        width: parent.width
        placeholderText: Tr.text("password")
        password: true
        invalid: checker.refused
        onAccepted: checker.CheckPassword()
    }

    Notice {
        width: parent.width
        text: checker.refused ? Tr.text("lock_wrong_password") : ""
    }
}
