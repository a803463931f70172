pragma ComponentBehavior: Bound
import QtQuick

// A few texts side by side, one of them chosen. Like DropDown, it leaves `currentIndex` to its owner.
Rectangle {
    id: tabs

    property var model: []
    property int currentIndex: 0

    signal activated(int index)

    implicitWidth: 220 * model.length
    implicitHeight: Theme.adultControl + 4
    radius: Theme.smallRadius + 4
    color: Theme.line

    Row {
        id: row

        anchors.fill: parent
        anchors.margins: 5

        Repeater {
            model: tabs.model.length

            Pressable {
                id: tab

                required property int index
                readonly property bool current: index === tabs.currentIndex

                width: row.width / tabs.model.length
                height: row.height
                horizontalPadding: Theme.smallGap
                text: tabs.model[index] ?? ""
                Accessible.role: Accessible.PageTab
                onClicked: tabs.activated(index)

                background: Rectangle {
                    radius: Theme.smallRadius
                    color: tab.current ? Theme.paper : tab.down ? Theme.mist : "transparent"
                }

                contentItem: Label {
                    text: tab.text
                    bold: tab.current
                    wrap: false
                    color: tab.current ? Theme.violet : Theme.ink
                    horizontalAlignment: Text.AlignHCenter
                    Accessible.ignored: true
                }
            }
        }
    }
}
