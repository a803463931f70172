import QtQuick

// A vector picture, drawn sharp at its size on screen. Give it a size; it keeps its proportions within it.
Image {
    // Set the first time the picture shows. Those that wait for it draw nothing until then: a scene builds
    // all its panels at once, and most stay hidden for long.
    property bool shown: false

    sourceSize: Qt.size(Math.ceil(width * Viewport.pixelRatio), Math.ceil(height * Viewport.pixelRatio)) // qmllint disable type
    fillMode: Image.PreserveAspectFit
    Component.onCompleted: shown = visible
    onVisibleChanged: if (visible) shown = true
}
