import QtQuick
import Pavira.Accounts
import Pavira.Localisation
import Pavira.Ui

Column {
    id: form

    required property AccountController controller
    readonly property alias email: email
    readonly property alias password: password

    signal passwordForgotten

    spacing: Theme.gap

    Label {
        width: parent.width
        height: 72
        text: Tr.text("account_welcome_back")
        size: Theme.headingSize
        bold: true
        horizontalAlignment: Text.AlignHCenter
    }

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
        onAccepted: form.controller.TryLogin()
    }

    Notice {
        width: parent.width
        text: Tr.text(form.controller.loginError)
    }

    BusyButton {
        width: parent.width
        text: Tr.text("account_sign_in")
        busy: form.controller.busy
        onClicked: form.controller.TryLogin()
    }

    Pressable {
        id: forgotten

        width: parent.width
        height: Theme.adultControl
        text: Tr.text("reset_title")
        onClicked: form.passwordForgotten()

        contentItem: Label {
            text: forgotten.text
            color: Theme.violet
            font.underline: true
            horizontalAlignment: Text.AlignHCenter
            Accessible.ignored: true
        }
    }
}
