import QtQuick
import Pavira.Accounts
import Pavira.Localisation
import Pavira.Ui

Column {
    id: view

    readonly property BirthdayWidget widget: BirthdayWidget {
        datePicker: date.picker
        dayToggle: day
        nightToggle: night
    }

    spacing: Theme.gap

    Label {
        width: parent.width
        text: Tr.text("child_birthday")
        bold: true
        horizontalAlignment: Text.AlignHCenter
    }

    DatePickerView {
        id: date

        anchors.horizontalCenter: parent.horizontalCenter
    }

    Row {
        spacing: Theme.gap

        ChoiceButton {
            id: day

            width: (view.width - Theme.gap) / 2
            text: Tr.text("born_by_day")
            iconName: "sun"
        }

        ChoiceButton {
            id: night

            width: day.width
            text: Tr.text("born_by_night")
            iconName: "crescent-moon"
        }
    }
}
