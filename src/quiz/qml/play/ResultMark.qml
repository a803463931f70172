import QtQuick
import Pavira.Localisation
import Pavira.Ui

// A tick on green or a cross on red, so that right and wrong differ by more than colour.
Rectangle {
    id: mark

    property bool good
    property real size: 64

    width: size
    height: size
    radius: size / 2
    color: good ? Theme.green : Theme.red
    border.color: Theme.paper
    border.width: size / 14
    scale: visible ? 1 : 0
    Accessible.role: Accessible.Indicator
    Accessible.name: good ? Tr.text("quiz_right") : Tr.text("quiz_wrong")

    Behavior on scale {
        NumberAnimation { duration: Theme.normal; easing.type: Easing.OutBack }
    }

    Glyph {
        anchors.centerIn: parent
        name: mark.good ? "check" : "close"
        size: mark.size * 0.58
    }
}
