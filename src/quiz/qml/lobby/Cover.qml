import QtQuick
import Pavira.Media
import Pavira.Ui

// The cover of a class, a course or a quiz, or an icon where there is none.
Rectangle {
    id: cover

    property alias url: picture.url
    property string iconName

    radius: Theme.smallRadius
    color: Theme.mist

    Icon {
        anchors.centerIn: parent
        visible: picture.empty && !picture.downloader.loading
        name: cover.iconName
        size: Math.min(cover.width, cover.height) * 0.75
    }

    RoundedClip {
        anchors.fill: parent
        // A square picture is an emblem, and stands free; a wider one is a scene, and fills the cover.
        anchors.margins: picture.fillMode === ImageView.Fit ? Theme.gap : 0
        radius: picture.fillMode === ImageView.Fit ? 0 : cover.radius
        opacity: picture.downloader.failed ? 0 : 1

        ImageDownloaderView {
            id: picture

            anchors.fill: parent
            fillMode: downloader.aspectRatio > 1.1 ? ImageView.Crop : ImageView.Fit
        }
    }
}
