pragma ComponentBehavior: Bound
import QtQuick
import Pavira.Reports
import Pavira.Ui

// The three best of the class, and the viewer's own place.
Card {
    id: podium

    required property DisplayReportPanel report

    implicitHeight: column.height + 2 * Theme.gap

    Column {
        id: column

        anchors.centerIn: parent
        width: parent.width - 2 * Theme.gap
        spacing: Theme.smallGap

        Repeater {
            model: podium.report.podium

            Rectangle {
                id: place

                required property int index
                required property string modelData

                width: column.width
                height: 68
                radius: Theme.smallRadius
                color: Theme.paper

                Icon {
                    id: medal

                    anchors.left: parent.left
                    anchors.leftMargin: Theme.smallGap
                    anchors.verticalCenter: parent.verticalCenter
                    name: ["1st-place-medal", "2nd-place-medal", "3rd-place-medal"][place.index] ?? ""
                    size: 56
                }

                // As wide as the name, so that it stays beside the medal whichever way the name reads.
                Label {
                    anchors.left: medal.right
                    anchors.leftMargin: Theme.smallGap
                    width: Math.min(implicitWidth, parent.width - medal.width - 3 * Theme.smallGap)
                    height: parent.height
                    text: place.modelData
                    color: place.index + 1 === podium.report.myPlace ? Theme.red : Theme.ink
                    bold: true
                    wrap: false
                }
            }
        }

        Label {
            width: column.width
            height: 48
            text: podium.report.myRankText
            color: Theme.violet
            bold: true
            wrap: false
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
