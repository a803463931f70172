import QtQuick

// A ground that fills its parent whatever the screen's shape; the picture's lower edge always shows.
Image {
    anchors.fill: parent
    source: "qrc:/img/meadow.svg"
    sourceSize.height: Math.ceil(Math.max(height, width * 0.45) * Viewport.pixelRatio)
    fillMode: Image.PreserveAspectCrop
    verticalAlignment: Image.AlignBottom
}
