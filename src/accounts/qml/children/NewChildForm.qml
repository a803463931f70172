import QtQuick
import Pavira.Accounts
import Pavira.Localisation
import Pavira.Ui

Dialog {
    id: form

    required property PlayerCreator creator
    readonly property alias firstName: firstName
    readonly property alias familyName: familyName
    readonly property alias genders: genders
    readonly property DatePicker birthday: datePicker.picker
    readonly property alias afterSunset: afterSunset
    readonly property alias datePicker: datePicker
    readonly property alias createButton: createButton

    objectName: "addPlayerPanel"
    cardWidth: 1040
    title: Tr.text("child_new")

    buttons: [
        CancelButton {
            onClicked: form.creator.ResetAddPlayerForm()
        },
        BusyButton {
            id: createButton

            text: Tr.text("child_create")
            glyph: "check"
            color: Theme.green
            busy: form.creator.creating
            onClicked: form.creator.CreatePlayer()
        }
    ]

    Row {
        spacing: 2 * Theme.margin

        Column {
            id: identity

            width: (form.contentWidth - parent.spacing) / 2
            spacing: Theme.gap

            Field {
                id: firstName

                width: parent.width
                placeholderText: Tr.text("first_name")
                invalid: form.creator.creationError === "child_needs_first_name"
                KeyNavigation.tab: familyName
                onAccepted: familyName.forceActiveFocus()
            }

            Field {
                id: familyName

                width: parent.width
                placeholderText: Tr.text("family_name")
            }

            Row {
                id: genders

                spacing: Theme.gap

                GenderTile {
                    width: (identity.width - Theme.gap) / 2
                    text: Tr.text("child_girl")
                    picture: "girl"
                    selected: !form.creator.boy
                    onClicked: form.creator.TogglePicture(false)
                }

                GenderTile {
                    width: (identity.width - Theme.gap) / 2
                    text: Tr.text("child_boy")
                    picture: "boy"
                    selected: form.creator.boy
                    onClicked: form.creator.TogglePicture(true)
                }
            }
        }

        Column {
            width: identity.width
            spacing: Theme.gap

            Label {
                width: parent.width
                height: 44
                text: Tr.text("child_birthday")
                bold: true
                horizontalAlignment: Text.AlignHCenter
            }

            DatePickerView {
                id: datePicker

                anchors.horizontalCenter: parent.horizontalCenter
            }

            Toggle {
                id: afterSunset

                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, parent.width)
                text: Tr.text("child_after_sunset")
            }
        }
    }

    Notice {
        width: parent.width
        text: Tr.text(form.creator.creationError)
    }

    component GenderTile: Tile {
        id: tile

        property alias picture: face.name

        height: 212
        borderColor: selected ? Theme.violet : Theme.line
        borderWidth: selected ? 5 : 3

        Icon {
            id: face

            anchors.centerIn: parent
            size: parent.height
            opacity: tile.selected ? 1 : 0.65
        }

        ChoiceMark {
            visible: tile.selected
        }
    }
}
