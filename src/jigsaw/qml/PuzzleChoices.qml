pragma ComponentBehavior: Bound
import QtQuick
import Pavira.Jigsaw
import Pavira.Localisation
import Pavira.Ui

// The shape of the pieces and their number, chosen before the jigsaw is cut.
Row {
    id: choices

    required property QuestionPuzzleHandler handler

    spacing: Theme.gap
    visible: handler.stage === QuestionPuzzleHandler.Choosing

    Repeater {
        model: choices.handler.piecesTypes

        RaisedButton {
            id: shape

            required property string modelData
            readonly property bool chosen: modelData === choices.handler.currentPiecesType

            width: Theme.childControl
            height: Theme.childControl + Theme.depth
            padding: Theme.smallGap
            radius: Theme.smallRadius
            text: Tr.text("jigsaw_shape_" + modelData)
            color: chosen ? Theme.sun : Theme.paper
            borderColor: Theme.violet
            borderWidth: chosen ? 4 : 0
            onClicked: choices.handler.SelectPiecesType(modelData)

            contentItem: Item {
                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 2
                    width: 57
                    height: 40
                    source: `qrc:/img/jigsaw/${shape.modelData}.svg`
                }

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 41
                    width: 62
                    height: 26
                    radius: 6
                    color: Theme.violet
                }
            }
        }
    }

    Column {
        leftPadding: Theme.gap
        rightPadding: Theme.gap

        Slider {
            id: slider

            width: 440
            text: Tr.text("jigsaw_count")
            large: true
            to: choices.handler.piecesChoice.length - 1
            stepSize: 1
            snapMode: Slider.SnapAlways
            value: choices.handler.piecesIndex
            onMoved: choices.handler.piecesIndex = value
        }

        Row {
            spacing: (slider.width - slider.knobSize) / slider.to - slider.knobSize

            Repeater {
                model: choices.handler.piecesChoice

                Label {
                    required property int index
                    required property int modelData

                    width: slider.knobSize
                    height: 34
                    text: modelData
                    size: index === choices.handler.piecesIndex ? Theme.bodySize : Theme.smallSize
                    bold: true
                    color: index === choices.handler.piecesIndex ? Theme.violet : Theme.inkSoft
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }
}
