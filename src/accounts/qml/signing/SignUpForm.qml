import QtQuick
import Pavira.Accounts
import Pavira.Localisation
import Pavira.Ui

Column {
    id: form

    required property AccountController controller
    readonly property alias email: email
    readonly property alias password: password
    readonly property alias confirmation: confirmation
    readonly property alias teacher: teacher
    readonly property alias age: age
    readonly property alias gdpr: gdpr
    readonly property alias submit: submit

    spacing: Theme.smallGap + 4

    EmailField {
        id: email

        width: parent.width
        KeyNavigation.tab: password
        onAccepted: password.forceActiveFocus()
    }

    Field {
        id: password

        width: parent.width
        placeholderText: Tr.text("password")
        password: true
        KeyNavigation.tab: confirmation
        onAccepted: confirmation.forceActiveFocus()
    }

    Field {
        id: confirmation

        width: parent.width
        placeholderText: Tr.text("account_confirm_password")
        password: true
        onAccepted: form.controller.TrySignin()
    }

    Column {
        width: parent.width

        Toggle {
            id: teacher

            width: parent.width
            text: Tr.text("account_teacher")
        }

        Toggle {
            id: age

            width: parent.width
            text: Tr.text("account_age")
        }

        Toggle {
            id: gdpr

            width: parent.width
            text: Tr.text("account_consent")
            onCheckedChanged: form.controller.GDPRCheck()
        }
    }

    Notice {
        width: parent.width
        text: Tr.text(form.controller.signinError)
    }

    BusyButton {
        id: submit

        width: parent.width
        text: Tr.text("account_sign_up")
        enabled: form.controller.canSignUp
        busy: form.controller.busy
        onClicked: form.controller.TrySignin()
    }
}
