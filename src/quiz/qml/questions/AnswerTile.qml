import QtQuick
import Pavira.Localisation
import Pavira.Media
import Pavira.Quiz
import Pavira.Ui

// One answer of a multiple choice: a picture or a video, a text, a sound.
RaisedButton {
    id: tile

    required property AnswerButton answer
    readonly property bool hasMedia: answer.image || answer.video
    readonly property bool marked: answer.mark !== AnswerButton.Unmarked

    objectName: "answer:" + answer.answerId
    text: answer.text || Tr.text("quiz_picture_answer")
    padding: Theme.gap
    color: marked ? (answer.mark === AnswerButton.Good ? Theme.green : Theme.red)
                  : answer.selected ? Theme.violet : Theme.paper
    borderColor: marked ? Theme.paper : Theme.sun
    borderWidth: marked || answer.selected ? 7 : 0
    // Not hidden while it waits, so that it keeps its place and fetches its media. At a scale of exactly 0 it
    // would take the taps in the window's corner.
    enabled: answer.appeared
    opacity: answer.appeared ? 1 : 0
    scale: answer.appeared ? 1 : 0.01
    Accessible.checked: answer.selected

    Behavior on scale {
        NumberAnimation { duration: Theme.slow; easing.type: Easing.OutBack }
    }

    contentItem: Item {
        Item {
            id: media

            width: parent.width
            height: tile.hasMedia ? parent.height - caption.height : 0

            ImageDownloaderView {
                anchors.fill: parent
                visible: tile.answer.image
                url: tile.answer.image
            }

            Loader {
                anchors.fill: parent
                Component.onCompleted: if (tile.answer.video) setSource("AnswerVideo.qml", {"url": tile.answer.video})
            }
        }

        Item {
            id: caption

            anchors.bottom: parent.bottom
            width: parent.width
            // A video takes its own taps, so its tile keeps a strip by which to select it.
            height: !tile.hasMedia ? parent.height : listen.visible || tile.answer.video ? 86 : tile.answer.text ? 64 : 0

            SoundButton {
                id: listen

                readonly property bool above: !tile.hasMedia && caption.height > 200

                anchors.left: parent.left
                anchors.leftMargin: above ? (parent.width - width) / 2 : 0
                y: (parent.height * (above ? 0.5 : 1) - height) / 2
                size: above ? Theme.pictureControl : 80
                visible: tile.answer.audio
                url: tile.answer.audio
            }

            Label {
                anchors.fill: parent
                anchors.leftMargin: listen.visible && !listen.above ? listen.width + Theme.smallGap : 0
                anchors.topMargin: listen.visible && listen.above ? listen.y + listen.height : 0
                text: tile.answer.text
                size: tile.hasMedia || listen.visible ? Theme.headingSize - 2 : Theme.titleSize
                bold: true
                color: tile.textColor
                horizontalAlignment: Text.AlignHCenter
                Accessible.ignored: true
            }
        }
    }

    ResultMark {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: -Theme.gap
        z: 1
        visible: tile.marked
        good: tile.answer.mark === AnswerButton.Good
    }
}
