import QtQuick
import Pavira.Ui

// A column's header. Its first tap sorts downwards, and each further one turns the order round.
Pressable {
    id: header

    property bool ascending: false // The order that the next tap asks for.
    property bool leading: false // The table was last sorted by this column.

    signal ordered(bool ascending)

    height: 72
    horizontalPadding: Theme.gap
    onClicked: {
        ordered(ascending);
        ascending = !ascending;
    }

    background: Rectangle { color: header.down || header.leading ? Theme.edgeOf(Theme.violet) : Theme.violet }

    contentItem: Item {
        Label {
            anchors.fill: parent
            anchors.rightMargin: arrow.width + 4
            text: header.text
            size: Theme.smallSize + 2
            bold: true
            color: Theme.paper
            horizontalAlignment: Text.AlignHCenter
            Accessible.ignored: true
        }

        Glyph {
            id: arrow

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: header.ascending ? "down" : "up"
            size: 20
            color: header.leading ? Theme.sun : Theme.line
        }
    }
}
