import QtQuick
import Pavira.Drawing
import Pavira.Localisation
import Pavira.Ui

RaisedButton {
    id: button

    property SketchTool tool
    property bool selected

    implicitWidth: Theme.childControl
    implicitHeight: Theme.childControl + Theme.depth
    text: Tr.text("tool_" + tool.name)
    sound: "pop"
    color: selected ? Theme.cream : Theme.paper
    borderColor: Theme.violet
    borderWidth: selected ? 5 : 0
    Accessible.checked: selected

    contentItem: Item {
        ToolFace {
            anchors.centerIn: parent
            tool: button.tool
            scale: button.selected ? 1.12 : 1

            Behavior on scale { NumberAnimation { duration: Theme.slow; easing.type: Easing.OutElastic } }
        }
    }
}
