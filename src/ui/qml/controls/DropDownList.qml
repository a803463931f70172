pragma ComponentBehavior: Bound
import QtQuick

// The open list of a DropDown, laid over the whole window so that nothing clips it.
Item {
    id: list

    required property DropDown owner

    Item {
        id: layer

        readonly property point corner: list.owner.mapToItem(Viewport.overlay, 0, 0)
        readonly property real below: corner.y + list.owner.height + Theme.smallGap

        parent: Viewport.overlay
        anchors.fill: parent

        InputBlocker {
            onClicked: list.owner.close()
        }

        Card {
            x: layer.corner.x
            y: layer.below + height < layer.height ? layer.below : Math.max(0, layer.corner.y - height - Theme.gap)
            width: list.owner.width
            height: Math.min(view.count, 5.5) * Theme.adultControl + Theme.gap
            radius: Theme.smallRadius
            color: Theme.paper
            border.color: Theme.line
            border.width: 3

            ListView {
                id: view

                anchors.fill: parent
                anchors.margins: Theme.smallGap
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: list.owner.model
                Component.onCompleted: positionViewAtIndex(list.owner.currentIndex, ListView.Center)

                delegate: Pressable {
                    id: row

                    required property int index
                    required property string modelData

                    width: view.width
                    height: Theme.adultControl
                    horizontalPadding: Theme.gap - 4
                    text: modelData
                    onClicked: {
                        list.owner.activated(index);
                        list.owner.close();
                    }

                    background: Rectangle {
                        radius: Theme.smallRadius - 4
                        color: row.down ? Theme.line : row.index === list.owner.currentIndex ? Theme.mist : "transparent"
                    }

                    contentItem: Label {
                        text: row.text
                        wrap: false
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
