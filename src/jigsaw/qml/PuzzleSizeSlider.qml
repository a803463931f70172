import QtQuick
import Pavira.Ui

// A count of rows or columns, between its name and its value.
Row {
    id: row

    required property string text
    required property int count

    signal moved(real amount)

    spacing: Theme.gap

    Label {
        width: 130
        height: slider.height
        text: row.text
        Accessible.ignored: true
    }

    Slider {
        id: slider

        text: row.text
        large: true
        from: 2
        to: 35
        stepSize: 1
        value: row.count
        onMoved: row.moved(value)
    }

    Label {
        width: 50
        height: slider.height
        text: row.count
        bold: true
    }
}
