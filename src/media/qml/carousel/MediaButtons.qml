pragma ComponentBehavior: Bound
import QtQuick
import Pavira.Localisation
import Pavira.Media
import Pavira.Ui

// The buttons of a MediaRow between its two arrows. The buttons shrink when they are many.
Item {
    id: buttons

    required property MediaRow row
    readonly property real arrowSize: Theme.childControl
    readonly property real buttonSize: Math.min(Theme.childControl,
                                                (width - 2 * arrowSize) / Math.max(row.count, 1) - Theme.smallGap)

    implicitHeight: arrowSize + Theme.depth
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    MediaArrow { id: arrows; row: buttons.row }
    SwipeMedia { row: buttons.row }

    PictureButton {
        anchors.left: parent.left
        visible: buttons.row.leftArrowShown
        size: buttons.arrowSize
        text: Tr.text("media_previous")
        glyph: "left"
        onClicked: arrows.OnArrowRight()
    }

    Row {
        anchors.centerIn: parent
        spacing: Theme.smallGap

        Repeater {
            model: buttons.row.kinds

            PictureButton {
                required property int index
                required property int modelData

                size: buttons.buttonSize
                text: Tr.text("media_number", [index + 1])
                iconName: ["speech-balloon", "framed-picture", "clapper-board"][modelData]
                color: index === buttons.row.selected ? Theme.sun : Theme.paper
                borderColor: Theme.ink
                borderWidth: index === buttons.row.selected ? 3 : 0
                onClicked: buttons.row.Click(index)
            }
        }
    }

    PictureButton {
        anchors.right: parent.right
        visible: buttons.row.rightArrowShown
        size: buttons.arrowSize
        text: Tr.text("media_next")
        glyph: "right"
        onClicked: arrows.OnArrowLeft()
    }
}
