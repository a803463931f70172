import QtQuick

// One choice among texts. It reports a choice with `activated` and leaves `currentIndex` to its owner.
// Its `text` is its accessible name, and shows while nothing is chosen.
RaisedButton {
    id: dropDown

    property var model: []
    property int currentIndex: -1
    readonly property string currentText: model[currentIndex] ?? ""
    readonly property bool open: list.active

    signal activated(int index)

    function close() {
        list.active = false;
    }

    implicitWidth: 300
    implicitHeight: Theme.adultControl + Theme.depth
    horizontalPadding: Theme.gap + 4
    radius: Theme.smallRadius
    color: Theme.paper
    borderColor: open ? Theme.violet : Theme.line
    borderWidth: 3
    Accessible.role: Accessible.ComboBox
    onClicked: list.active = true
    onVisibleChanged: close()

    contentItem: Item {
        Label {
            anchors.fill: parent
            anchors.rightMargin: arrow.width + Theme.smallGap
            text: dropDown.currentText || dropDown.text
            color: dropDown.currentText ? Theme.ink : Theme.inkSoft
            wrap: false
            Accessible.ignored: true
        }

        Glyph {
            id: arrow

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: "down"
            size: 26
            color: Theme.violet
        }
    }

    Loader {
        id: list

        active: false
        Component.onCompleted: setSource("DropDownList.qml", { owner: dropDown })
    }
}
