pragma ComponentBehavior: Bound
import QtQuick
import Pavira.Localisation
import Pavira.Quiz
import Pavira.Ui

// The stars won, and faint ones for those still to win. With `animated` they pop up one after another.
Row {
    id: row

    readonly property Star star: Star {}
    property real size: 32
    property bool animated: false

    spacing: size / 10
    Accessible.role: Accessible.Indicator
    Accessible.name: Tr.text("quiz_stars", [star.amount])

    Repeater {
        model: row.star.places

        Item {
            id: place

            required property int index
            readonly property bool won: index < row.star.amount

            width: row.size
            height: row.size

            Picture {
                anchors.fill: parent
                visible: !place.won || won.scale < 1
                source: "qrc:/img/quiz/empty-star.svg"
            }

            Icon {
                id: won

                name: "star"
                size: row.size
                visible: place.won

                SequentialAnimation {
                    running: row.animated && won.visible

                    PropertyAction { target: won; property: "scale"; value: 0 }
                    NumberAnimation { target: won; property: "scale"; to: 0; duration: (place.index + 1) * Theme.normal }
                    NumberAnimation {
                        target: won
                        property: "scale"
                        to: 1
                        duration: Theme.slow
                        easing.type: Easing.OutBack
                        easing.overshoot: 3
                    }
                }
            }
        }
    }
}
