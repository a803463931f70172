pragma ComponentBehavior: Bound
import QtQuick
import Pavira.Quiz
import Pavira.Ui

// One of the lobby's lists: a title and tiles on the place's background. Its children are the buttons at its foot.
Item {
    id: page

    default property alias actions: actions.data
    property bool shown
    property alias background: ground.source
    property alias title: title.text
    property alias elements: tiles.model
    property alias delegate: tiles.delegate
    property string emptyText // Stands in for the tiles when there are none.
    property AMenuElement leadElement: null // A tile before the others, such as the quiz tutorial's.
    property string leadIcon
    readonly property Item leadTile: lead.count > 0 ? lead.itemAt(0) : null
    readonly property bool crowded: tiles.count + lead.count > 4
    // Big tiles one under another, for a child who likes them so.
    property bool large: false
    readonly property size tileSize: large ? Qt.size(400, 490) // qmllint disable type
                                           : Qt.size(crowded ? 264 : 286, crowded ? 300 : 350) // qmllint disable type

    anchors.fill: parent
    visible: shown
    onShownChanged: if (shown) list.contentY = -list.topMargin

    Backdrop { id: ground }

    ScreenTitle {
        id: title

        room: page.width - 2 * (2 * Theme.childControl + 2 * Theme.margin)
    }

    Flickable {
        id: list

        anchors.top: parent.top
        anchors.topMargin: Theme.margin + Theme.childControl + Theme.gap
        anchors.bottom: actions.top
        anchors.bottomMargin: Theme.smallGap
        width: parent.width
        contentHeight: Math.max(grid.height, height - topMargin - bottomMargin)
        topMargin: Theme.gap
        bottomMargin: Theme.gap
        boundsBehavior: Flickable.DragOverBounds
        flickableDirection: Flickable.AutoFlickIfNeeded
        clip: true
        opacity: page.shown ? 1 : 0
        layer.enabled: opacity < 1

        Behavior on opacity {
            NumberAnimation { duration: Theme.normal }
        }

        Grid {
            id: grid

            readonly property int widest:
                Math.max(1, Math.floor((list.width - 2 * Theme.margin + spacing) / (page.tileSize.width + spacing)))
            readonly property int count: tiles.count + lead.count

            anchors.centerIn: parent
            // As few rows as fit, each as full as the others: no lone tile under a full row.
            columns: page.large || count === 0 ? 1 : Math.ceil(count / Math.ceil(count / widest))
            spacing: Theme.gap + Theme.smallGap

            Repeater {
                id: lead

                model: page.leadElement ? [page.leadElement] : []

                MenuTile {
                    required property AMenuElement modelData

                    objectName: "lead:" + page.objectName
                    element: modelData
                    size: page.tileSize
                    iconName: page.leadIcon
                }
            }

            Repeater { id: tiles }
        }
    }

    Card {
        anchors.centerIn: parent
        width: 640
        height: 320
        visible: tiles.count === 0 && lead.count === 0 && page.emptyText

        Icon {
            id: owl

            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.margin
            name: "owl"
            size: 120
        }

        Label {
            anchors.fill: parent
            anchors.margins: Theme.margin
            anchors.topMargin: owl.y + owl.height + Theme.smallGap
            text: page.emptyText
            size: Theme.headingSize
            bold: true
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Row {
        id: actions

        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        height: Theme.childControl + Theme.depth
        spacing: Theme.gap
    }
}
