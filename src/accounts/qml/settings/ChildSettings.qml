import QtQuick
import Pavira.Accounts
import Pavira.Localisation
import Pavira.Ui

// The selected child's settings: open(false), or open(true) to ask for an organisation first.
Item {
    id: screen

    signal closed

    function open(askForOrganisation: bool) {
        settings.Open(askForOrganisation);
    }

    anchors.fill: parent

    SettingsPanel {
        id: settings

        settingsPanel: page
        inputBlocker: blocker
        emailLock: emailLock.checker
        identity: fields.form
        birthdayWidget: birthday.widget
        ganSelectionPanel: organisations.chooser
        importantInfoPanel: firstTime.panel
        onClosed: screen.closed()
    }

    FormPage {
        id: page

        objectName: "settingsPanel"
        title: Tr.text("settings_title")
        onBackRequested: settings.Close()

        Row {
            spacing: Theme.margin

            IdentityFields {
                id: fields

                anchors.bottom: parent.bottom
                width: page.halfWidth
            }

            BirthdayView {
                id: birthday

                width: page.halfWidth
            }
        }

        SettingRow {
            iconName: "camping"
            text: Tr.text("settings_organisation")

            GanButton {
                objectName: "ganButton"
                width: page.halfWidth
                name: settings.ganLabel
                none: name === ""
                onClicked: settings.ShowGanSelection()
            }
        }

        VolumeSliders {
            form: settings
            large: true
        }
    }

    GanChooser {
        id: organisations
    }

    Dialog {
        id: firstTime

        readonly property ImportantInfoPanel panel: ImportantInfoPanel {
            identity: firstFields.form
        }

        objectName: "importantInfoPanel"
        fade.showOnEnable: true
        title: Tr.text("settings_welcome")
        message: Tr.text("settings_check_details")
        buttons: Button {
            text: Tr.text("settings_next")
            glyph: "next"
            color: Theme.green
            onClicked: firstTime.panel.Next()
        }

        BackKeyBlocker {}

        IdentityFields {
            id: firstFields

            width: parent.width
        }
    }

    // Another address gives the child to another family: the adult says so, with the password.
    PasswordLock {
        id: emailLock

        objectName: "emailLock"
        iconName: "warning"
        title: Tr.text("settings_email_move_title", [settings.emailMove[0] ?? ""])
        message: Tr.text("settings_email_move", settings.emailMove)
        openText: Tr.text("settings_email_move_confirm")
        onCancelled: settings.KeepEmail()
    }

    Rectangle {
        id: blocker

        objectName: "inputBlocker"
        anchors.fill: parent
        visible: false
        color: Theme.scrim

        InputBlocker {}

        BackKeyBlocker {}

        WaitingDots {
            anchors.centerIn: parent
        }
    }
}
