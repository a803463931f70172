import QtQuick
import Pavira.Ui

// Stands in the middle of a list that has nothing to show.
Column {
    property alias text: label.text

    anchors.centerIn: parent
    width: parent.width - 2 * Theme.margin
    spacing: Theme.gap

    Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "owl"; size: 110 }
    Label { id: label; width: parent.width; bold: true; horizontalAlignment: Text.AlignHCenter }
}
