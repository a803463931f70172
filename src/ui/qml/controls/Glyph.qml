import QtQuick

// A one-colour sign: an arrow, a tick, a cross. "back" and "next" turn round with the layout.
Picture {
    id: glyph

    property string name
    property real size: 40
    property color color: Theme.paper

    // Strokes on a 24 × 24 grid.
    readonly property var paths: ({
        "back": "M19 12H5M11 5.5 4.5 12l6.5 6.5",
        "check": "M4.5 12.5l5 5 10-11",
        "close": "M6 6l12 12M18 6 6 18",
        "down": "M5.5 9l6.5 6.5L18.5 9",
        "expand": "M4.5 9.5v-5h5M14.5 4.5h5v5M19.5 14.5v5h-5M9.5 19.5h-5v-5",
        "eye": "M2.5 12c4.5-8 14.5-8 19 0-4.5 8-14.5 8-19 0zM12 11.5v1",
        "eye-off": "M3 10c4.5 6.5 13.5 6.5 18 0M12 15v3.5M6.5 13.5 4.5 16.5M17.5 13.5l2 3",
        "left": "M15 5l-7 7 7 7",
        "minus": "M5 12h14",
        "next": "M5 12h14M13 5.5l6.5 6.5-6.5 6.5",
        "pause": "M7.5 5.5v13h1.5v-13zM15 5.5v13h1.5v-13z",
        "play": "M8 5.5v13L19 12zM10 9v6l5-3z",
        "plus": "M5 12h14M12 5v14",
        "redo": "M15 4.5 19.5 9 15 13.5M19 9h-9a5 5 0 0 0 0 10h4",
        "restart": "M4.5 4.5v5h5M5 9.5a7.5 7.5 0 1 1 .5 6",
        "right": "M9 5l7 7-7 7",
        "search": "M4 10.5a6.5 6.5 0 1 0 13 0 6.5 6.5 0 1 0-13 0M15.5 15.5l5 5",
        "shrink": "M4 9h5V4M15 4v5h5M20 15h-5v5M9 20v-5H4",
        "stop": "M7 7h10v10H7zM9.5 9.5h5v5h-5zM11 12h2",
        "text": "M5 6h14M5 12h14M5 18h8",
        "volume": "M3.5 10v4H7l4.5 4V6L7 10zM6 12h3.5M16.5 7.5q4.5 4.5 0 9",
        "undo": "M9 4.5 4.5 9 9 13.5M5 9h9a5 5 0 0 1 0 10h-4",
        "up": "M5.5 15 12 8.5l6.5 6.5"
    })

    width: size
    height: size
    mirror: LayoutMirroring.enabled && (name === "back" || name === "next")
    source: name && shown ? "data:image/svg+xml," + encodeURIComponent(
        `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24"><path d="${paths[name]}" fill="none"
              stroke="${color}" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/></svg>`) : ""
}
