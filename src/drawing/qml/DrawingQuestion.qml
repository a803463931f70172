import QtQuick
import Pavira.Drawing
import Pavira.Localisation
import Pavira.Media
import Pavira.Quiz
import Pavira.Ui

// A picture to colour and to draw on: its preview, and the two tools that open over it.
QuestionFrame {
    handler: QuestionDrawHandler {
        id: draw

        imageDownloader: downloader
        coloringManager: colouring.shapesManager
        drawingManager: sketch.shapesManager
        gallerySaver: saved.saver
    }

    tools: PictureButton {
        text: Tr.text("drawing_save")
        iconName: "camera"
        enabled: !preview.empty
        onClicked: draw.SaveImageToGallery()
    }

    overlay: [
        ImageDownloader { id: downloader },
        ColouringScreen {
            id: colouring

            visible: draw.mode === QuestionDrawHandler.Coloring
            headline: ToolHeadline { handler: draw }
            onClosed: draw.SwitchTo(QuestionDrawHandler.Preview)
            onOtherToolRequested: draw.SwitchTo(QuestionDrawHandler.Drawing)

            SubmitButton { allowed: draw.submitAllowed; alwaysShown: true; onClicked: draw.Submit() }
        },
        SketchScreen {
            id: sketch

            visible: draw.mode === QuestionDrawHandler.Drawing
            headline: ToolHeadline { handler: draw }
            onClosed: draw.SwitchTo(QuestionDrawHandler.Preview)
            onOtherToolRequested: draw.SwitchTo(QuestionDrawHandler.Coloring)

            SubmitButton { allowed: draw.submitAllowed; alwaysShown: true; onClicked: draw.Submit() }
        },
        SavedNotice { id: saved },
        Toast {
            iconName: draw.uploadFailed ? "warning" : "artist-palette"
            text: draw.notice
        }
    ]

    Item {
        id: room

        anchors.fill: parent
        // Without a countdown, the picture reaches down between the buttons of the foot.
        anchors.bottomMargin: draw.timerText ? 0 : -Theme.childControl - Theme.gap
    }

    Row {
        anchors.centerIn: room
        spacing: 1.5 * Theme.margin

        ToolChoice {
            anchors.verticalCenter: parent.verticalCenter
            text: Tr.text("drawing_colour")
            picture: "fill"
            color: Theme.sun
            enabled: !preview.empty
            onClicked: draw.SwitchTo(QuestionDrawHandler.Coloring)
        }

        Card {
            readonly property real shape: preview.empty ? 4 / 3 : preview.implicitWidth / preview.implicitHeight
            readonly property real mount: 2 * border.width

            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(room.width - 2 * (220 + parent.spacing), (room.height - mount) * shape + mount)
            height: (width - mount) / shape + mount
            radius: Theme.smallRadius
            color: Theme.paper
            border.color: draw.judged ? Theme.grass : Theme.cream
            border.width: 12

            ImageView {
                id: preview

                objectName: "preview"
                anchors.fill: parent
                anchors.margins: parent.border.width
                image: draw.imageToDraw
            }

            MediaStatus {
                visible: preview.empty
                loading: true
            }
        }

        ToolChoice {
            anchors.verticalCenter: parent.verticalCenter
            text: Tr.text("drawing_draw")
            picture: "pencil"
            color: Theme.sky
            enabled: !preview.empty
            onClicked: draw.SwitchTo(QuestionDrawHandler.Drawing)
        }
    }
}
