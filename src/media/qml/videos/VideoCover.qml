import QtQuick
import Pavira.Localisation
import Pavira.Ui

// Lies over a video that is not under way: a sign of waiting, or the big play button, with a word if it failed.
Item {
    id: cover

    property bool loading
    property bool playable
    property bool failed

    signal play

    anchors.fill: parent

    WaitingDots {
        anchors.centerIn: parent
        visible: cover.loading
    }

    PictureButton {
        id: button

        anchors.centerIn: parent
        visible: cover.playable
        size: cover.height > 260 ? Theme.pictureControl : 80
        text: Tr.text("media_play_video")
        glyph: cover.failed ? "restart" : "play"
        color: Theme.green
        onClicked: cover.play()
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: button.bottom
        anchors.topMargin: Theme.smallGap
        width: Math.min(notice.implicitWidth + 2 * Theme.gap, cover.width)
        height: 40
        radius: height / 2
        visible: cover.failed && y + height <= cover.height
        color: Theme.paper

        Label {
            id: notice

            anchors.fill: parent
            text: Tr.text("media_video_unavailable")
            size: Theme.smallSize
            wrap: false
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
