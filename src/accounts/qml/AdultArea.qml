import QtQuick
import Pavira.Accounts
import Pavira.Localisation
import Pavira.Ui

// The adult's settings, behind the password: open(). The child's time stands still meanwhile.
Item {
    id: area

    required property AccountController controller

    readonly property bool shown: panel.visible || childrenPage.shown
    // The first page's place for rows that other screens add, for what an adult would look for there.
    readonly property Item extraRows: extras

    // A child was edited or deleted.
    signal profilesEdited

    function open() {
        lock.checker.Lock();
    }

    anchors.fill: parent
    onShownChanged: {
        if (shown)
            settings.TogglePause();
        else
            settings.ResumeTimer();
    }

    AccountSettings {
        id: settings
    }

    StackPanel {
        id: panel

        objectName: "Lock"
        onVisibleChanged: confirmation.visible = false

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

                Row {
                    spacing: Theme.gap

                    PageTile {
                        text: Tr.text("adult_account")
                        picture: "gear"
                        onClicked: accountPage.updater.Open()
                    }

                    PageTile {
                        text: Tr.text("adult_screen_time")
                        picture: "alarm-clock"
                        onClicked: screenTimePage.settings.OpenTimeSettings()
                    }

                    PageTile {
                        text: Tr.text("adult_children")
                        picture: "people-hugging"
                        onClicked: childrenPage.editor.OpenPlayerEditor()
                    }

                    PageTile {
                        text: Tr.text("adult_contact")
                        picture: "envelope"
                        onClicked: contactPage.contact.OpenContactPanel()
                    }
                }

                Column {
                    id: extras

                    width: parent.width
                    spacing: Theme.gap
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

    AccountPage {
        id: accountPage
    }

    ScreenTimePage {
        id: screenTimePage
    }

    ChildrenPage {
        id: childrenPage

        home: panel.fade
    }

    ContactPage {
        id: contactPage
    }

    Connections {
        target: accountPage.updater

        function onEmailChanged() { area.controller.statusChanged(); }
    }

    Connections {
        target: childrenPage.editor

        function onEdited() { area.profilesEdited(); }
        function onSelectedChildDeleted() { area.controller.SelectOtherPlayer(); }
    }

    PasswordLock {
        id: lock

        onPasswordValid: panel.stack.Open(panel.fade)
    }

    component PageTile: Tile {
        property alias picture: icon.name

        width: 182
        height: 200
        borderColor: Theme.line
        borderWidth: 3

        Icon {
            id: icon

            anchors.centerIn: parent
            size: 96
        }
    }
}
