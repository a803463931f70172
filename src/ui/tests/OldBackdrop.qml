import QtQuick
import Pavira.Ui

// The ground as an Image drew it, which also kept the decoded picture: the yardstick of its look.
Image {
    readonly property bool meadow: String(source) === "qrc:/img/meadow.svg"
    readonly property real drawnHeight: Math.max(1, Math.ceil(Math.max(height, width * 0.45) * Viewport.pixelRatio)) // qmllint disable type
    readonly property real drawnWidth: Math.ceil(width * Viewport.pixelRatio) // qmllint disable type
    readonly property real meadowWidth: Math.ceil(drawnHeight * 2000 / 900)

    anchors.fill: parent
    source: "qrc:/img/meadow.svg"
    sourceSize.height: drawnHeight
    sourceClipRect: meadow && drawnWidth < meadowWidth
                    ? Qt.rect(Math.floor((meadowWidth - drawnWidth) / 2), 0, drawnWidth, drawnHeight)
                    : Qt.rect(0, 0, 0, 0)
    fillMode: Image.PreserveAspectCrop
    verticalAlignment: Image.AlignBottom
}
