import QtQuick
import Pavira.Media
import Pavira.Quiz
import Pavira.Ui

// A class, a course or a quiz: its cover, its name, and a button that says it aloud. Children lie on the cover.
RaisedButton {
    id: tile

    default property alias badges: cover.data
    property AMenuElement element
    property alias iconName: cover.iconName
    property size size
    property alias footer: footer.data

    implicitWidth: size.width
    implicitHeight: size.height
    padding: Theme.gap - 2
    text: element.text
    color: Theme.paper
    onClicked: element.Select()

    contentItem: Item {
        Cover {
            id: cover

            width: parent.width
            height: parent.height - caption.height - footer.height
            url: tile.element.imgUrl

            SoundButton {
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: -Theme.gap - Theme.smallGap
                z: 1
                size: 80
                visible: tile.element.soundUrl
                url: tile.element.soundUrl
            }
        }

        Label {
            id: caption

            anchors.top: cover.bottom
            width: parent.width
            height: 76
            text: tile.text
            size: Theme.bodySize + 2
            bold: true
            horizontalAlignment: Text.AlignHCenter
            Accessible.ignored: true
        }

        Column {
            id: footer

            anchors.top: caption.bottom
            width: parent.width
        }
    }
}
