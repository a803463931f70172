import QtQuick

// A vector picture, drawn sharp at its size on screen. Give it a size; it keeps its proportions within it.
Image {
    sourceSize: Qt.size(Math.ceil(width * Viewport.pixelRatio), Math.ceil(height * Viewport.pixelRatio)) // qmllint disable type
    fillMode: Image.PreserveAspectFit
}
