import QtQuick
import Pavira.Ui

// A vector tile repeated over the item, sharp at any scale of the canvas.
Item {
    id: wallpaper

    property alias source: tiles.source
    property real tileHeight: 160

    Image {
        id: tiles

        width: wallpaper.width / scale
        height: wallpaper.height / scale
        scale: 1 / Viewport.pixelRatio
        transformOrigin: Item.TopLeft
        sourceSize.height: Math.round(wallpaper.tileHeight * Viewport.pixelRatio)
        fillMode: Image.Tile
        horizontalAlignment: Image.AlignLeft
        verticalAlignment: Image.AlignTop
    }
}
