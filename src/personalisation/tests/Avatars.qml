import QtQuick
import Pavira.Personalisation

Grid {
    columns: 5
    spacing: 50
    topPadding: 50
    leftPadding: 30

    Repeater {
        model: 10

        Avatar {}
    }
}
