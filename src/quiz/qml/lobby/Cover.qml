import QtQuick
import Pavira.Media
import Pavira.Ui

// The cover of a class, a course or a quiz, or an icon where there is none.
Rectangle {
    id: cover

    property alias url: picture.url
    property string iconName
    // A square picture is an emblem, and stands free; a wider one is a scene, and fills the cover.
    readonly property bool emblem: picture.downloader.aspectRatio <= 1.1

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
        anchors.margins: cover.emblem ? Theme.gap : 0
        radius: cover.emblem ? 0 : cover.radius
        opacity: picture.downloader.failed ? 0 : 1

        ImageDownloaderView {
            id: picture

            anchors.fill: parent
            fillMode: cover.emblem ? ImageView.Fit : ImageView.Crop
        }
    }
}
