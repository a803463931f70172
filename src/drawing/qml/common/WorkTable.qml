import QtQuick

// The ground of the tools and the albums: a plain colour with a few paler spots of paint.
Rectangle {
    anchors.fill: parent

    Image {
        anchors.fill: parent
        source: "qrc:/img/drawing/spots.svg"
        fillMode: Image.Tile
    }
}
