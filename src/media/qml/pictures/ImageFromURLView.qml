import QtQuick
import Pavira.Media
import Pavira.Ui

// The picture of a news item.
Item {
    id: view

    readonly property alias widget: widget
    property alias url: widget.url

    ImageFromURL {
        id: widget

        area: Qt.size(view.width, view.height)
    }

    ImageView {
        anchors.fill: parent
        anchors.leftMargin: view.width * widget.margin
        anchors.rightMargin: anchors.leftMargin
        image: widget.texture
    }

    MediaStatus {
        loading: widget.loading
        failed: widget.failed
    }
}
