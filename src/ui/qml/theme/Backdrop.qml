import QtQuick

// A ground that fills its parent whatever the screen's shape; the picture's lower edge always shows.
Image {
    anchors.fill: parent
    // Only once the height is known: before, the picture would be drawn whole, at 2000 × 900, for nothing.
    source: height > 0 ? "qrc:/img/meadow.svg" : ""
    sourceSize.height: Math.max(1, Math.ceil(Math.max(height, width * 0.45) * Viewport.pixelRatio))
    fillMode: Image.PreserveAspectCrop
    verticalAlignment: Image.AlignBottom
}
