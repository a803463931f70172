import QtQuick
import QtQuick.Layouts
import Pavira.Media
import Pavira.Ui

// A card with pictures and videos, a text, a sound and any children, each only if there is one.
Card {
    id: card

    default property alias extras: column.data
    property string text
    property string soundUrl
    property string iconName // Stands in for the media when there are none.
    readonly property alias mediaRow: carousel.row
    readonly property alias videoHandler: carousel.videoHandler
    readonly property bool hasMedia: mediaRow.count > 0

    anchors.centerIn: parent
    color: Theme.paper
    border.color: Theme.line
    border.width: 4
    width: parent.width
    height: hasMedia ? parent.height : Math.min(parent.height, Math.max(340, column.implicitHeight + 3 * Theme.margin))

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.gap

        MediaCarousel {
            id: carousel

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 400
            // A picture alone, without the buttons under it, may shrink further on a low screen.
            Layout.minimumHeight: card.mediaRow.count > 1 ? 220 : 160
            visible: card.hasMedia
        }

        Icon {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: size
            Layout.preferredHeight: size
            visible: !card.hasMedia && card.iconName
            name: card.iconName
            size: 120
        }

        Label {
            Layout.fillWidth: true
            Layout.fillHeight: !card.hasMedia
            Layout.preferredHeight: Math.min(implicitHeight, card.hasMedia ? 110 : 300)
            visible: card.text
            text: card.text
            size: card.hasMedia ? Theme.headingSize : Theme.titleSize - 4
            bold: true
            horizontalAlignment: Text.AlignHCenter
        }

        SoundBarView {
            Layout.alignment: Qt.AlignHCenter
            visible: card.soundUrl
            url: card.soundUrl
            bar.videoHandler: carousel.videoHandler
        }
    }
}
