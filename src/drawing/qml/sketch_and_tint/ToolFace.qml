pragma ComponentBehavior: Bound
import QtQuick
import Pavira.Drawing
import Pavira.Ui

// The picture of a tool, wearing its chosen content.
Item {
    id: face

    property SketchTool tool

    width: 62
    height: 62

    ToolPicture {
        name: face.tool.name
        size: face.width
        color: face.tool.worn?.mainColor ?? Theme.red
        colors: face.tool.worn?.colors ?? [color]
    }

    Icon {
        name: face.tool.name === "hand" ? "raised-hand" : face.tool.name === "stamp" ? face.tool.worn.sprite : ""
        size: face.width
    }

    Repeater {
        model: face.tool.name === "texture" ? 3 : 0

        Icon {
            required property int index

            x: [-3, 16, 35][index]
            y: [32, 4, 28][index]
            size: 30
            name: face.tool.worn?.sprite ?? ""
        }
    }
}
