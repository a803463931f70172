import Pavira.Drawing

// The free-drawing tool's shapes.
ShapeAlbum {
    id: album

    property alias shapesManager: shapes.shapesManager

    table: shapes

    SketchShapesTable {
        id: shapes

        scrollSlider: album.slider
    }
}
