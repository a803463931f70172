pragma ComponentBehavior: Bound
import QtQuick
import Pavira.Localisation
import Pavira.Platform

Dialog {
    id: dialog

    readonly property FilePrompt prompt: DesktopPrompts.file
    readonly property var icons: ({
        "folder": "file-folder",
        "audio": "musical-notes",
        "image": "framed-picture",
        "video": "clapper-board"
    })

    visible: true
    cardWidth: 1100
    buttons: CancelButton {
        onClicked: dialog.prompt.Cancel()
    }

    Row {
        width: parent.width
        spacing: Theme.gap

        PictureButton {
            id: up

            enabled: dialog.prompt.canGoUp
            size: Theme.adultControl
            text: Tr.text("file_folder_up")
            glyph: "up"
            onClicked: dialog.prompt.GoUp()
        }

        Icon {
            name: "open-file-folder"
            size: Theme.adultControl
        }

        Label {
            width: Math.min(implicitWidth, dialog.contentWidth - 2 * (up.width + Theme.gap))
            height: up.height
            text: dialog.prompt.folderName
            size: Theme.headingSize
            bold: true
            wrap: false
        }
    }

    Rectangle {
        width: parent.width
        height: 490
        radius: Theme.smallRadius
        color: Theme.mist

        GridView {
            id: listing

            anchors.fill: parent
            anchors.margins: Theme.smallGap
            cellWidth: Math.floor(width / 5)
            cellHeight: 200
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: dialog.prompt.entries

            delegate: Item {
                id: entry

                required property var modelData

                width: listing.cellWidth
                height: listing.cellHeight

                Tile {
                    anchors.fill: parent
                    anchors.margins: Theme.smallGap
                    padding: Theme.smallGap
                    text: entry.modelData.name
                    iconName: thumbnail.status === Image.Ready ? "" : dialog.icons[entry.modelData.kind] ?? "page-facing-up"
                    onClicked: dialog.prompt.Choose(text)

                    Image {
                        id: thumbnail

                        anchors.fill: parent
                        anchors.topMargin: Theme.smallGap
                        source: entry.modelData.kind === "image" ? entry.modelData.url : ""
                        sourceSize.width: 256
                        sourceSize.height: 256
                        fillMode: Image.PreserveAspectFit
                        autoTransform: true
                        asynchronous: true
                    }
                }
            }
        }

        Label {
            anchors.fill: parent
            visible: listing.count === 0
            text: Tr.text("file_folder_empty")
            color: Theme.inkSoft
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
