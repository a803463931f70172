import QtQuick
import Pavira.Ui

// A vector tile repeated over the item, sharp at any scale of the canvas. It is drawn the first time it shows.
Item {
    id: wallpaper

    property url source
    property real tileHeight: 160
    property bool shown: false

    Component.onCompleted: shown = visible
    onVisibleChanged: if (visible) shown = true

    Image {
        id: tiles

        width: wallpaper.width / scale
        height: wallpaper.height / scale
        scale: 1 / Viewport.pixelRatio
        transformOrigin: Item.TopLeft
        source: wallpaper.shown ? wallpaper.source : ""
        sourceSize.height: Math.round(wallpaper.tileHeight * Viewport.pixelRatio)
        fillMode: Image.Tile
        horizontalAlignment: Image.AlignLeft
        verticalAlignment: Image.AlignTop
    }
}
