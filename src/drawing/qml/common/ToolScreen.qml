import QtQuick
import Pavira.Audio
import Pavira.Drawing
import Pavira.Localisation
import Pavira.Ui

// What the screens of both tools share: the sheet with its camera, the bar above it, and the trash's question.
// `tray` lies before the sheet and `choices` after it; other children lie over the screen.
Item {
    id: screen

    property AGameManager manager
    property alias tray: tray.data
    property alias choices: choices.data
    // Between the buttons of the bar.
    property alias headline: headline.data
    // The item that shows the picture, in world units.
    property alias picture: picture.data
    property alias cursor: cursor.data
    property alias overSheet: area.data
    property color ground
    // The other tool, to which a button of the bar leads.
    property alias otherToolName: otherTool.text
    property alias otherToolPicture: otherToolPicture.name

    readonly property alias area: area
    readonly property alias pictureItem: picture
    readonly property alias cameraZoom: zoom
    readonly property alias cameraDrag: drag
    readonly property alias audioSources: audio
    readonly property real barBottom: Theme.margin + Theme.childControl + Theme.depth + Theme.gap
    // The height that `choices` may take: they end above the main action, in the corner below them.
    readonly property real choicesRoom: height - Theme.margin - Theme.pictureControl - Theme.depth - Theme.gap - barBottom

    signal closed
    signal otherToolRequested

    anchors.fill: parent

    WorkTable { color: screen.ground }
    InputBlocker {}

    AudioSources {
        id: audio

        musicAudioSource: music
        sfxAudioSource: effects
    }

    MusicSource { id: music; resource: "Music/Papillons"; playOnAwake: true }
    EffectSource { id: effects }

    Shortcut { sequence: "Right"; enabled: screen.visible; onActivated: screen.manager.NextShape() }
    Shortcut { sequence: "Left"; enabled: screen.visible; onActivated: screen.manager.PreviousShape() }

    BackButton {
        id: back

        text: Tr.text("drawing_preview")
        onClicked: screen.closed()
    }

    Row {
        id: actions

        anchors.left: back.right
        anchors.leftMargin: Theme.smallGap
        y: back.y
        spacing: Theme.smallGap

        PictureButton {
            id: otherTool

            onClicked: screen.otherToolRequested()

            ToolPicture {
                id: otherToolPicture

                anchors.centerIn: parent
                anchors.verticalCenterOffset: otherTool.dip - Theme.depth / 2
                size: 60
                color: Theme.orange
            }
        }

        Item { width: Theme.smallGap; height: 1 }

        HistoryButtons { manager: screen.manager }
    }

    Item {
        id: headline

        anchors.left: actions.right
        anchors.right: viewButtons.left
        anchors.margins: Theme.gap
        y: back.y
        height: Theme.childControl
    }

    Row {
        id: viewButtons

        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        y: back.y + 4
        spacing: Theme.smallGap / 2

        ZoomButtons { cameraZoom: zoom }

        PictureButton {
            size: 80
            text: Tr.text("drawing_music")
            iconName: music.mute ? "muted-speaker" : "musical-notes"
            onClicked: audio.ToggleMusic()
        }
    }

    Item {
        id: tray

        anchors.left: parent.left
        anchors.leftMargin: Theme.margin
        y: screen.barBottom
        width: childrenRect.width
    }

    Item {
        id: choices

        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        y: screen.barBottom
        width: childrenRect.width
    }

    Item {
        id: room

        readonly property real frame: 10

        anchors.left: tray.right
        anchors.right: choices.left
        anchors.top: tray.top
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gap + frame
        anchors.topMargin: frame
        anchors.bottomMargin: Theme.margin + frame

        Card {
            anchors.fill: area
            anchors.margins: -room.frame
            radius: Theme.smallRadius
            color: Theme.paper
            border.color: Theme.cream
            border.width: room.frame
        }

        DrawingArea {
            id: area

            objectName: "drawingArea"
            anchors.centerIn: parent
            width: Math.min(room.width, room.height * screen.manager.aspectRatio)
            height: width / screen.manager.aspectRatio
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true

            WorldCamera { id: camera; world: world }
            CameraZoom { id: zoom; area: area; targetCamera: camera }
            CameraDrag { id: drag; cameraZoom: zoom }

            Item {
                anchors.fill: parent
                clip: true

                Item {
                    id: world

                    Item {
                        id: picture

                        x: -width / 2
                        y: -height / 2
                        width: height * screen.manager.aspectRatio
                        height: 2 * zoom.largestSize
                    }
                }
            }

            PaintSplash { manager: screen.manager }

            // The tool in hand, where there is a mouse. Its working end is at this item's origin.
            Item {
                id: cursor

                objectName: "Cursor"
                x: area.pointer.x
                y: area.pointer.y
                z: 1
                visible: area.hovered && !screen.manager.confirmingTrash
                scale: area.down ? 1 / 1.2 : 1
            }
        }
    }

    TrashConfirmDialog { z: 1; manager: screen.manager }
}
