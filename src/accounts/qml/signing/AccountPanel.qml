import QtQuick
import Pavira.Accounts
import Pavira.Localisation
import Pavira.Ui

// Signing in and signing up, as two tabs of one card.
StackPanel {
    id: panel

    required property AccountController controller
    property bool signingUp: false
    readonly property alias signIn: signIn
    readonly property alias signUp: signUp
    readonly property alias tabs: tabs
    readonly property alias languages: languages
    // Also when an account was made, but the sign-in that follows failed.
    readonly property bool signInFailed: controller.loginError

    objectName: "Account"
    onSignInFailedChanged: if (signInFailed) signingUp = false
    onVisibleChanged: if (!visible) signingUp = false

    Item {
        anchors.centerIn: parent
        width: 1180
        height: parent.height

        Column {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -110
            width: 440
            spacing: Theme.margin

            Branding {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 120
            }

            LanguageDropDown {
                id: languages

                anchors.horizontalCenter: parent.horizontalCenter
                width: 240
            }
        }

        Card {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 680
            height: column.height + 2 * Theme.margin

            Column {
                id: column

                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                spacing: Theme.gap

                Tabs {
                    id: tabs

                    width: parent.width
                    model: [Tr.text("account_tab_sign_in"), Tr.text("account_tab_sign_up")]
                    currentIndex: panel.signingUp ? 1 : 0
                    enabled: !panel.controller.busy
                    onActivated: index => panel.signingUp = index === 1
                }

                SignInForm {
                    id: signIn

                    width: parent.width
                    visible: !panel.signingUp
                    controller: panel.controller
                    onPasswordForgotten: reset.open(email.text)
                }

                SignUpForm {
                    id: signUp

                    width: parent.width
                    visible: panel.signingUp
                    controller: panel.controller
                }
            }
        }
    }

    PasswordResetDialog {
        id: reset
    }
}
