import QtQuick
import Pavira.Accounts
import Pavira.Localisation
import Pavira.Ui

// The child's name and how to reach the family, filled in beforehand: each field keeps its name in view.
Column {
    id: fields

    readonly property real captionWidth: 160
    readonly property IdentityForm form: IdentityForm {
        lastNameInputField: familyName
        firstNameInputField: firstName
        emailInputField: address
        phoneInputField: number
    }

    spacing: Theme.smallGap + 4

    Field {
        id: firstName

        width: parent.width
        captionWidth: fields.captionWidth
        placeholderText: Tr.text("first_name")
        KeyNavigation.tab: familyName
    }

    Field {
        id: familyName

        width: parent.width
        captionWidth: fields.captionWidth
        placeholderText: Tr.text("family_name")
        KeyNavigation.tab: email
    }

    EmailField {
        id: email

        width: parent.width
        captionWidth: fields.captionWidth
        invalid: address.invalid
        KeyNavigation.tab: phone
        onEditingFinished: address.EndEdit()

        EmailInputField {
            id: address
        }
    }

    Field {
        id: phone

        width: parent.width
        captionWidth: fields.captionWidth
        placeholderText: Tr.text("settings_phone")
        inputMethodHints: Qt.ImhDialableCharactersOnly
        invalid: number.invalid
        onEditingFinished: number.EndEdit()

        PhoneInputField {
            id: number
        }
    }

    Notice {
        width: parent.width
        text: number.invalid ? Tr.text("settings_invalid_phone") : address.invalid ? Tr.text("account_invalid_email") : ""
    }
}
