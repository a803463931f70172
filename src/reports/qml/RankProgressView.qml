import QtQuick
import Pavira.Ui

Card {
    id: view

    required property var rank // A RankProgress.

    implicitHeight: 168

    Icon {
        id: icon

        anchors.left: parent.left
        anchors.leftMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        name: view.rank.currentRankIcon
        size: 108
    }

    Column {
        anchors.left: icon.right
        anchors.right: parent.right
        anchors.margins: Theme.gap + 4
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.smallGap

        Label { width: parent.width; height: 44; text: view.rank.currentRankText; bold: true; wrap: false }
        ProgressTrack { width: parent.width; progress: view.rank.progress }
        Label {
            width: parent.width
            height: 34
            text: view.rank.nextRankText
            size: Theme.smallSize
            color: Theme.inkSoft
            wrap: false
        }
    }
}
