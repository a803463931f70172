import QtQuick
import QtQuick.Layouts
import Pavira.Localisation
import Pavira.Media
import Pavira.News
import Pavira.Ui

// One page of the news carousel. The title runs across; the pictures and videos stand beside the text.
Item {
    id: card

    readonly property ActualityPanel panel: ActualityPanel {
        mediaRow: carousel.row
        soundDownloader: sound.downloader
        soundBar: sound.bar
        pdfviewer: PdfViewer {}
    }

    objectName: "newsPage"
    anchors.fill: parent

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Label {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(implicitHeight, 124)
            text: card.panel.titleText
            size: Theme.titleSize
            bold: true
            color: Theme.violet
            horizontalAlignment: Text.AlignHCenter
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.margin

            MediaCarousel {
                id: carousel

                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 3
                visible: card.panel.mediaShown
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 2
                Layout.maximumWidth: card.panel.mediaShown ? card.width * 0.42 : 900
                Layout.alignment: Qt.AlignHCenter
                visible: card.panel.descriptionShown
                spacing: Theme.gap

                Icon {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: size
                    Layout.preferredHeight: size
                    visible: !card.panel.mediaShown
                    name: card.panel.soundShown ? "musical-notes" : "newspaper"
                    size: 120
                }

                Label {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    visible: card.panel.descriptionText
                    text: card.panel.descriptionText
                    size: Theme.headingSize
                    verticalAlignment: card.panel.mediaShown ? Text.AlignTop : Text.AlignVCenter
                    horizontalAlignment: card.panel.mediaShown ? Text.AlignLeft : Text.AlignHCenter
                }

                SoundBarView {
                    id: sound

                    Layout.fillWidth: true
                    Layout.maximumWidth: implicitWidth
                    Layout.alignment: Qt.AlignHCenter
                    visible: card.panel.soundShown
                    bar.videoHandler: carousel.videoHandler
                }

                Button {
                    Layout.alignment: Qt.AlignHCenter
                    visible: card.panel.pdfShown
                    text: Tr.text("quiz_open_pdf")
                    iconName: "open-book"
                    color: Theme.paper
                    onClicked: card.panel.OpenPdf()
                }
            }
        }
    }
}
