pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pavira.Localisation
import Pavira.Media
import Pavira.News
import Pavira.Ui

// The news as a list: a tile for each item beside the item chosen. It reads them the first time it shows.
Item {
    id: list

    readonly property alias loader: loader

    objectName: "newsList"

    ActualityLoader {
        id: loader

        imageDisplay: picture.widget
        videoPlayer: video.widget
        audioPlayer: sound.widget
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        visible: loader.stage !== ActualityLoader.Shown
        spacing: Theme.margin

        WaitingDots {
            Layout.alignment: Qt.AlignHCenter
            visible: loader.stage === ActualityLoader.Loading
            Accessible.name: Tr.text("news_loading")
        }

        Icon {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: size
            Layout.preferredHeight: size
            visible: loader.stage !== ActualityLoader.Loading
            name: loader.stage === ActualityLoader.Failed ? "warning" : "newspaper"
            size: 180
        }

        Label {
            Layout.fillWidth: true
            visible: loader.stage !== ActualityLoader.Loading
            text: Tr.text(loader.stage === ActualityLoader.Failed ? "news_failed" : "news_none")
            size: Theme.headingSize
            color: Theme.inkSoft
            horizontalAlignment: Text.AlignHCenter
        }

        Button {
            Layout.alignment: Qt.AlignHCenter
            visible: loader.stage === ActualityLoader.Failed
            large: true
            text: Tr.text("retry")
            glyph: "restart"
            onClicked: loader.GetActuality()
        }
    }

    RowLayout {
        anchors.fill: parent
        visible: loader.stage === ActualityLoader.Shown
        spacing: Theme.margin

        ListView {
            id: tiles

            // As many whole tiles as the height holds, so that none is cut at rest.
            readonly property int rows: Math.max(1, Math.floor((height + spacing) / (150 + spacing)))
            readonly property real tileHeight: Math.max(150, (height + spacing) / rows - spacing)

            Layout.preferredWidth: 200
            Layout.fillHeight: true
            visible: loader.listShown
            clip: true
            spacing: Theme.gap
            snapMode: ListView.SnapToItem
            model: loader.tileTitles.length
            delegate: Tile {
                id: tile

                required property int index

                width: tiles.width
                height: tiles.tileHeight
                text: loader.tileTitles[index] ?? ""
                selected: index === loader.shownTile
                onClicked: loader.ShowTile(index)

                ImageFromURLView {
                    anchors.fill: parent
                    url: loader.tileCovers[tile.index] ?? ""
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.gap

            Label {
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(implicitHeight, 90)
                text: loader.title
                size: Theme.headingSize
                bold: true
                color: Theme.violet
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.gap

                Item {
                    id: media

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 3
                    visible: loader.mediaShown

                    ImageFromURLView {
                        id: picture

                        anchors.fill: parent
                        visible: false
                    }

                    VideoFromURLView {
                        id: video

                        anchors.fill: parent
                        visible: false
                    }
                }

                Label {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 2
                    visible: loader.description
                    text: loader.description
                    verticalAlignment: media.visible ? Text.AlignTop : Text.AlignVCenter
                }
            }

            AudioFromURLView {
                id: sound

                Layout.fillWidth: true
                visible: false
            }

            Row {
                Layout.alignment: Qt.AlignHCenter
                visible: loader.pdfShown || loader.urlShown
                spacing: Theme.gap

                Button {
                    visible: loader.pdfShown
                    text: Tr.text("quiz_open_pdf")
                    iconName: "open-book"
                    color: Theme.paper
                    large: true
                    onClicked: loader.OpenPdf()
                }

                Button {
                    visible: loader.urlShown
                    text: Tr.text("quiz_open_link")
                    iconName: "globe-with-meridians"
                    color: Theme.paper
                    large: true
                    onClicked: loader.OpenUrl()
                }
            }
        }
    }
}
