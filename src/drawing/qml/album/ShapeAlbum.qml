pragma ComponentBehavior: Bound
import QtQuick
import Pavira.Drawing
import Pavira.Localisation
import Pavira.Ui

// Pages of thumbnails, with their dots and their buttons. The pages run left to right in every language.
Item {
    id: album

    property AShapesTable table
    readonly property alias slider: slider

    signal closed

    anchors.fill: parent

    WorkTable { color: Theme.mist }
    ScrollSlider { id: slider; pitch: pages.width * 1.3 }
    BackButton { onClicked: album.closed() }

    Shortcut { sequence: "Right"; enabled: album.visible; onActivated: slider.NextGroup() }
    Shortcut { sequence: "Left"; enabled: album.visible; onActivated: slider.PreviousGroup() }

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.margin
        height: Theme.childControl
        text: slider.currentGroupText
        size: Theme.titleSize
        bold: true
    }

    Item {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: Theme.childControl + Theme.margin + Theme.gap
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

        PictureButton {
            anchors.verticalCenter: pages.verticalCenter
            text: Tr.text("album_previous")
            glyph: "left"
            enabled: slider.hasPrevious
            onClicked: slider.PreviousGroup()
        }

        PictureButton {
            anchors.right: parent.right
            anchors.verticalCenter: pages.verticalCenter
            text: Tr.text("album_next")
            glyph: "right"
            enabled: slider.hasNext
            onClicked: slider.NextGroup()
        }

        Item {
            id: pages

            objectName: "pages"
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 2 * (Theme.childControl + Theme.gap)
            height: parent.height - dots.height
            clip: true

            DragHandler {
                target: null
                yAxis.enabled: false
                onActiveChanged: active ? slider.OnDragBegin() : slider.OnDragEnd()
                onTranslationChanged: if (active) slider.OnDrag(centroid.position.x - centroid.pressPosition.x)
            }

            Repeater {
                model: album.table.groups

                Grid {
                    id: page

                    required property var modelData
                    required property int index
                    readonly property int lines: Math.ceil(album.table.shapesPerGroup / columns)

                    objectName: "Group-" + modelData.number
                    x: index * slider.pitch - slider.scroll + (pages.width - width) / 2
                    y: (pages.height - height) / 2
                    visible: Math.abs(index - slider.currentGroupIndex) <= 1
                    columns: album.table.columnsPerGroup
                    spacing: Theme.gap

                    Repeater {
                        model: page.modelData.shapes

                        Thumbnail {
                            required property var modelData

                            objectName: "Shape-" + modelData.ID
                            text: Tr.text("album_picture", [modelData.ID])
                            width: Math.min((pages.width + page.spacing) / page.columns - page.spacing,
                                            ((pages.height + page.spacing) / page.lines - page.spacing) * 1.5)
                            height: width / 1.5
                            image: modelData.sprite
                            selected: album.table.selectedShape === modelData.ID
                            onClicked: album.table.AlbumShapeEvent(modelData.ID)
                        }
                    }
                }
            }
        }

        Row {
            id: dots

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            height: Theme.childControl

            Repeater {
                model: album.table.createGroupsPointers ? album.table.groups : []

                Pressable {
                    id: dot

                    required property var modelData
                    required property int index

                    objectName: "Pointer-" + modelData.number
                    text: Tr.text("album_page", [index + 1])
                    width: dots.height
                    height: dots.height
                    onClicked: slider.GoToGroup(index)

                    Rectangle {
                        anchors.centerIn: parent
                        width: 28
                        height: width
                        radius: width / 2
                        color: Theme.violet
                        opacity: dot.index === slider.currentGroupIndex ? 1 : 0.3
                    }
                }
            }
        }
    }
}
