pragma ComponentBehavior: Bound
import QtQuick
import Pavira.Accounts
import Pavira.Localisation
import Pavira.Ui

// Edits and deletes children. editor.OpenPlayerEditor() puts it in the place of `home` on the stack.
Item {
    id: screen

    required property FadeEffect home
    readonly property alias editor: editor
    readonly property bool shown: page.visible

    anchors.fill: parent

    PlayerEditor {
        id: editor

        playerEditorPanel: page.fade
        playerDeletePanel: deletion.fade
        updatePlayerPanel: form.fade
        updatePlayer_nameInputfield: familyName
        updatePlayer_firstnameInputfield: firstName
        updatePlayer_birthday: birthday.widget
        regex: MultipleRegexChecker {
            regexCheckers: RegexChecker {
                inputfield: firstName
                regex: "\\S"
                onRegexMatch: firstName.invalid = false
                onRegexUnmatch: firstName.invalid = true
            }
        }
    }

    PanelEntry {
        id: entry

        panel: page.fade
    }

    PanelEntry {
        panel: deletion.fade
    }

    FormPage {
        id: page

        objectName: "playerEditorPanel"
        title: Tr.text("adult_children")
        onBackRequested: entry.stack.Switch(screen.home)

        ChildRows {
            model: editor.players

            delegate: ChildRow {
                id: row

                required property int index
                required property var modelData

                name: modelData.firstname
                picture: modelData.picture

                Button {
                    text: Tr.text("child_edit")
                    iconName: "pencil"
                    onClicked: {
                        form.picture = row.modelData.picture;
                        editor.StartEditing(row.index);
                    }
                }

                Button {
                    text: Tr.text("child_delete")
                    color: Theme.red
                    onClicked: editor.openDeletePanel(row.index)
                }
            }
        }
    }

    Dialog {
        id: form

        // The picture of the child whose form this is.
        property string picture

        objectName: "updatePlayerPanel"
        cardWidth: 1040
        title: editor.currentName
        onVisibleChanged: firstName.invalid = false
        buttons: [
            CancelButton {
                onClicked: form.fade.Show(false)
            },
            Button {
                text: Tr.text("form_save")
                glyph: "check"
                color: Theme.green
                onClicked: editor.TryUpdatePlayer()
            }
        ]

        Row {
            spacing: 2 * Theme.margin

            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: birthday.width
                spacing: Theme.gap

                ProfilePicture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 140
                    height: width
                    automatic: false
                    picture: form.picture
                }

                Field {
                    id: firstName

                    width: parent.width
                    captionWidth: 160
                    placeholderText: Tr.text("first_name")
                    KeyNavigation.tab: familyName
                }

                Field {
                    id: familyName

                    width: parent.width
                    captionWidth: 160
                    placeholderText: Tr.text("family_name")
                }

                Notice {
                    width: parent.width
                    text: firstName.invalid ? Tr.text("child_needs_first_name") : ""
                }
            }

            BirthdayView {
                id: birthday

                width: (form.contentWidth - parent.spacing) / 2
            }
        }
    }

    Dialog {
        id: deletion

        objectName: "playerDeletePanel"
        iconName: "warning"
        title: editor.currentName
        message: Tr.text("child_delete_warning")
        buttons: [
            BusyButton {
                text: Tr.text("child_delete_confirm")
                color: Theme.red
                busy: editor.deleting
                onClicked: editor.DeleteChild()
            },
            CancelButton {
                onClicked: if (!editor.deleting) entry.stack.CloseIfTop(deletion.fade)
            }
        ]

        Notice {
            width: parent.width
            text: editor.deleteFailed ? Tr.text("account_failed") : ""
        }
    }
}
