import QtQuick
import Pavira.Media
import Pavira.Ui

// A picture by URL, with its signs of waiting and of failure.
ImageView {
    id: view

    readonly property alias downloader: downloader
    property alias url: downloader.url

    image: downloader.currentSprite

    ImageDownloader {
        id: downloader
    }

    MediaStatus {
        visible: view.empty
        loading: downloader.loading
        failed: downloader.failed
    }
}
