import QtQuick
import QtQuick.Layouts
import Pavira.Localisation
import Pavira.Media
import Pavira.News
import Pavira.Ui

// One page of the news carousel: the title, the pictures and videos, the text, then the sound and the document.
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

        MediaCarousel {
            id: carousel

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 220
            visible: card.panel.mediaShown
        }

        Item {
            Layout.fillHeight: true
            visible: !card.panel.mediaShown
        }

        Icon {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: size
            Layout.preferredHeight: size
            visible: !card.panel.mediaShown
            name: card.panel.soundShown ? "musical-notes" : card.panel.pdfShown ? "open-book" : "newspaper"
            size: 150
        }

        Label {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(implicitHeight, card.panel.mediaShown ? 110 : 300)
            visible: card.panel.descriptionText
            text: card.panel.descriptionText
            size: card.panel.mediaShown ? Theme.bodySize + 2 : Theme.headingSize
            horizontalAlignment: Text.AlignHCenter
        }

        RowLayout {
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignHCenter
            visible: card.panel.soundShown || card.panel.pdfShown
            spacing: Theme.margin

            SoundBarView {
                id: sound

                Layout.preferredWidth: Math.min(implicitWidth, card.width - (card.panel.pdfShown ? 300 : 0))
                visible: card.panel.soundShown
                bar.videoHandler: carousel.videoHandler
            }

            Button {
                visible: card.panel.pdfShown
                text: Tr.text("quiz_open_pdf")
                iconName: "open-book"
                color: Theme.paper
                large: true
                onClicked: card.panel.OpenPdf()
            }
        }

        Item {
            Layout.fillHeight: true
            visible: !card.panel.mediaShown
        }
    }
}
