import QtQuick
import Pavira.Accounts
import Pavira.Localisation
import Pavira.Ui

// The adult's settings, behind the password: open(). The child's time stands still meanwhile.
Item {
    id: area

    required property AccountController controller

    function open() {
        lock.checker.Lock();
    }

    anchors.fill: parent

    AccountSettings {
        id: settings
    }

    StackPanel {
        id: panel

        objectName: "Lock"
        onVisibleChanged: {
            confirmation.visible = false;
            if (visible)
                settings.TogglePause();
            else
                settings.ResumeTimer();
        }

        Backdrop {}

        BackButton {
            onClicked: panel.stack.CloseIfTop(panel.fade)
        }

        Card {
            anchors.centerIn: parent
            width: 860
            height: column.height + 3 * Theme.margin

            Column {
                id: column

                anchors.centerIn: parent
                width: parent.width - 3 * Theme.margin
                spacing: Theme.gap

                Label {
                    width: parent.width
                    text: Tr.text("adult_area")
                    size: Theme.titleSize
                    bold: true
                    horizontalAlignment: Text.AlignHCenter
                }

                Label {
                    width: parent.width
                    text: area.controller.email
                    color: Theme.inkSoft
                    wrap: false
                    horizontalAlignment: Text.AlignHCenter
                }

                SettingRow {
                    iconName: "globe-with-meridians"
                    text: Tr.text("language")

                    LanguageDropDown {}
                }

                SettingRow {
                    iconName: "door"
                    text: Tr.text("account_sign_out_hint")

                    Button {
                        width: 300
                        text: Tr.text("account_sign_out")
                        onClicked: area.controller.Logout()
                    }
                }

                SettingRow {
                    iconName: "wastebasket"
                    text: Tr.text("account_delete_hint")

                    Button {
                        width: 300
                        text: Tr.text("account_delete")
                        color: Theme.red
                        onClicked: confirmation.fade.Show(true)
                    }
                }
            }
        }

        Dialog {
            id: confirmation

            iconName: "warning"
            title: Tr.text("account_delete_title")
            message: Tr.text("account_delete_warning")

            // In this order, a second tap on the button that opened the dialog lands on "cancel".
            buttons: [
                BusyButton {
                    text: Tr.text("account_delete_confirm")
                    color: Theme.red
                    busy: area.controller.busy
                    onClicked: area.controller.ReAuthenticateBeforeDelete()
                },
                CancelButton {
                    onClicked: confirmation.fade.Show(false)
                }
            ]

            Notice {
                width: parent.width
                text: Tr.text(area.controller.deletionError)
            }
        }
    }

    PasswordLock {
        id: lock

        onPasswordValid: panel.stack.Open(panel.fade)
    }
}
