pragma ComponentBehavior: Bound
import QtQuick
import Pavira.Quiz
import Pavira.Ui

// Place in the grid: the cells, with their letters and numbers, beside the bar of items.
QuestionFrame {
    handler: QuestionTWHHandler { id: placing }

    Item {
        id: table

        readonly property real heading: 44
        readonly property real cellWidth: Math.min(230, (parent.width - bar.width - 2 * heading) / placing.columns)
        readonly property real cellHeight: Math.min(180, (parent.height - Theme.gap - heading - Theme.gap) / placing.rows)

        function cellRect(cell: int, inset: real): rect {
            return Qt.rect(heading + cell % placing.columns * cellWidth + inset,
                           heading + Math.floor(cell / placing.columns) * cellHeight + inset,
                           cellWidth - 2 * inset, cellHeight - 2 * inset);
        }

        function barRect(rank: int): rect {
            const place = tiles.places[rank];
            return place ? Qt.rect(bar.x + Theme.gap + place.x, Theme.gap + place.y, place.width, place.height) : Qt.rect(0, 0, 0, 0);
        }

        anchors.centerIn: parent
        width: bar.x + bar.width
        height: board.height
        enabled: placing.acceptsInput
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

        Card {
            id: board

            width: table.heading + placing.columns * table.cellWidth + Theme.gap
            height: table.heading + placing.rows * table.cellHeight + Theme.gap
        }

        Repeater {
            model: placing.cellNames

            Slot {
                id: cell

                required property string modelData
                required property int index
                readonly property rect place: table.cellRect(index, 2)

                x: place.x
                y: place.y
                width: place.width
                height: place.height
                handler: placing
                name: modelData

                Label {
                    y: -height
                    width: cell.width
                    height: table.heading
                    visible: cell.index < placing.columns
                    text: cell.name[0]
                    bold: true
                    horizontalAlignment: Text.AlignHCenter
                }

                Label {
                    x: -width
                    width: table.heading
                    height: cell.height
                    visible: cell.index % placing.columns === 0
                    text: cell.name[1]
                    bold: true
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }

        Slot {
            id: bar

            x: board.width + Theme.margin
            width: 400
            height: board.height
            color: Theme.paper
            handler: placing
            name: "Bar"

            TileGrid {
                id: tiles

                count: placing.movableCount
                area: Qt.size(bar.width - 2 * Theme.gap, bar.height - 2 * Theme.gap) // qmllint disable type
                shape: Qt.size(170, 120) // qmllint disable type
                spacing: Theme.gap
            }
        }

        Repeater {
            model: placing.items

            GridItem {
                required property AnswerTWH modelData

                item: modelData
                home: item.cell >= 0 ? table.cellRect(item.cell, Theme.smallGap + 2) : table.barRect(item.rank)
            }
        }
    }
}
