pragma Singleton
import QtQuick

// Every colour, size and duration of the interface. Sizes are those of a 1280 × 800 canvas.
QtObject {
    readonly property color ink: "#2B2350"
    readonly property color inkSoft: "#615A85"
    readonly property color paper: "#FFFFFF"
    readonly property color cream: "#FFF8EC"
    readonly property color mist: "#EEE9FB"
    readonly property color line: "#D5CCF0"
    readonly property color sky: "#8ED8FF"
    readonly property color sun: "#FFC93C"
    readonly property color orange: "#FF8A3D"
    readonly property color pink: "#FF8FB8"
    readonly property color grass: "#5CC974"
    readonly property color scrim: "#992B2350"
    readonly property color shadow: "#262B2350"

    // These carry white text.
    readonly property color violet: "#6C4BD8"
    readonly property color blue: "#1B6FD1"
    readonly property color green: "#17854B"
    readonly property color red: "#D1343B"

    readonly property string font: "Fredoka"
    readonly property string rtlFont: "Suez One"
    readonly property int smallSize: 20
    readonly property int bodySize: 26
    readonly property int headingSize: 34
    readonly property int titleSize: 48

    readonly property int smallGap: 8
    readonly property int gap: 16
    readonly property int margin: 28
    readonly property int smallRadius: 16
    readonly property int radius: 28
    readonly property int depth: 6 // How far a control stands out, and dips.

    readonly property int adultControl: 60
    readonly property int childControl: 88
    readonly property int pictureControl: 120

    readonly property int quick: 120
    readonly property int normal: 250
    readonly property int slow: 500

    // White or ink, whichever reads better on the colour.
    function textOn(ground: color): color {
        return 0.299 * ground.r + 0.587 * ground.g + 0.114 * ground.b > 0.55 ? ink : paper;
    }

    // The tone of a coloured control's lower edge.
    function edgeOf(face: color): color {
        return face.hslLightness > 0.9 ? line : Qt.darker(face, 1.3);
    }
}
