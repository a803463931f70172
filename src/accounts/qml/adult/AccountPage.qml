pragma ComponentBehavior: Bound
import QtQuick
import Pavira.Accounts
import Pavira.Localisation
import Pavira.Platform
import Pavira.Ui

// The adult's own settings: updater.Open().
Item {
    readonly property alias updater: updater

    anchors.fill: parent

    AccountUpdater {
        id: updater

        accountUpdaterPanel: page.fade
        update_emailInputfield: email
        update_passwordInputfield: password
        updateEmailRequest: emailRequest
        updatePasswordRequest: passwordRequest
        teacherToggle: teacher
    }

    FormRequest {
        id: emailRequest

        method: RestEndpoints.updateEmail
        authenticated: true
        responsesCode: [
            HttpResponseCode { code: 200; isSuccess: true; message: "account_email_changed" },
            HttpResponseCode { code: 400; message: "account_invalid_email" },
            HttpResponseCode { code: 409; message: "account_email_taken" }
        ]
    }

    FormRequest {
        id: passwordRequest

        method: RestEndpoints.updatePassword
        authenticated: true
        responsesCode: [
            HttpResponseCode { code: 200; isSuccess: true; message: "account_password_changed" },
            HttpResponseCode { code: 400; message: "account_weak_password" }
        ]
    }

    LanguageSelector {
        id: languages
    }

    FormPage {
        id: page

        objectName: "accountUpdaterPanel"
        title: Tr.text("adult_account")
        onBackRequested: {
            if (emailRequest.busy || passwordRequest.busy)
                return; // Signing out now would leave the answer to another account.
            updater.ValidSoundVolume();
            fade.Show(false);
        }

        Row {
            spacing: Theme.gap

            EmailField {
                id: email

                width: page.contentWidth - changeEmail.width - Theme.gap
                onAccepted: updater.TryUpdateEmail()
            }

            BusyButton {
                id: changeEmail

                width: 380
                text: Tr.text("account_change_email")
                busy: emailRequest.busy
                onClicked: updater.TryUpdateEmail()
            }
        }

        Row {
            spacing: Theme.gap

            Field {
                id: password

                width: email.width
                placeholderText: Tr.text("account_new_password")
                password: true
                onAccepted: updater.TryUpdatePassword()
            }

            BusyButton {
                width: changeEmail.width
                text: Tr.text("account_change_password")
                busy: passwordRequest.busy
                onClicked: updater.TryUpdatePassword()
            }
        }

        Toggle {
            id: teacher

            width: parent.width
            text: Tr.text("account_teacher")
            onToggled: updater.ValidTeacherType()
        }

        VolumeSliders {
            form: updater
        }

        SettingRow {
            iconName: "globe-with-meridians"
            text: Tr.text("language")

            Row {
                spacing: Theme.gap

                Repeater {
                    model: languages.names

                    ChoiceButton {
                        required property int index
                        required property string modelData

                        width: 186
                        text: modelData
                        checked: index === LanguageManager.currentLang
                        onClicked: updater.SetLanguage(index)
                    }
                }
            }
        }
    }
}
