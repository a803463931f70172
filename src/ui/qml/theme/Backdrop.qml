import QtQuick

// A ground that fills its parent whatever the screen's shape; the picture's lower edge always shows. The meadow
// unless `source` names another picture.
Image {
    readonly property bool meadow: String(source) === "qrc:/img/meadow.svg"
    // The picture's height on screen, and of the meadow, whose shape is known, only the width that shows.
    readonly property real drawnHeight: Math.max(1, Math.ceil(Math.max(height, width * 0.45) * Viewport.pixelRatio)) // qmllint disable type
    readonly property real drawnWidth: Math.ceil(width * Viewport.pixelRatio) // qmllint disable type
    readonly property real meadowWidth: Math.ceil(drawnHeight * 2000 / 900)

    anchors.fill: parent
    // Only once the height is known: before, the picture would be drawn whole, at 2000 × 900, for nothing.
    source: height > 0 ? "qrc:/img/meadow.svg" : ""
    sourceSize.height: drawnHeight
    sourceClipRect: meadow && drawnWidth < meadowWidth
                    ? Qt.rect(Math.floor((meadowWidth - drawnWidth) / 2), 0, drawnWidth, drawnHeight)
                    : Qt.rect(0, 0, 0, 0)
    fillMode: Image.PreserveAspectCrop
    verticalAlignment: Image.AlignBottom
}
