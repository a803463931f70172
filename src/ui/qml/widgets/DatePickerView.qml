import QtQuick
import Pavira.Localisation
import Pavira.Ui

// Day, month and year, in the order in which all three languages write a date: from the right in Hebrew.
Row {
    id: view

    readonly property DatePicker picker: DatePicker {}

    spacing: Theme.gap

    NumberStepper {
        title: Tr.text("day")
        value: view.picker.dayText
        canRise: view.picker.dayCanRise
        canFall: view.picker.dayCanFall
        muted: !view.picker.chosen
        onStepped: by => view.picker.AddDay(by)
    }

    NumberStepper {
        title: Tr.text("month")
        value: view.picker.monthText
        canRise: view.picker.monthCanRise
        canFall: view.picker.monthCanFall
        muted: !view.picker.chosen
        onStepped: by => view.picker.AddMonth(by)
    }

    NumberStepper {
        width: 140
        title: Tr.text("year")
        value: view.picker.yearText
        canRise: view.picker.yearCanRise
        canFall: view.picker.yearCanFall
        muted: !view.picker.chosen
        onStepped: by => view.picker.AddYear(by)
    }
}
