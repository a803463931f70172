import QtQuick
import Pavira.Localisation
import Pavira.Quiz
import Pavira.Ui

Item {
    id: screen

    required property End_Quiz_State end
    required property QuizController controller
    readonly property alias star: stars.star

    objectName: "end"
    anchors.fill: parent
    visible: end.current

    Backdrop { source: screen.visible ? "qrc:/img/quiz/good.svg" : "" }

    Card {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 50
        width: 760
        height: 560

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.top
            name: stars.star.amount >= 3 ? "trophy" : "chequered-flag"
            size: 190
        }

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 110
            spacing: Theme.gap

            StarRow {
                id: stars

                anchors.horizontalCenter: parent.horizontalCenter
                size: 112
                bottomPadding: Theme.smallGap
                animated: true
            }

            Line {
                iconName: "bullseye"
                text: Tr.text("end_score") + " " + screen.controller.currentResultData
            }

            Line {
                iconName: "sparkles"
                // In a right-to-left line, the mark keeps the number before its unit.
                text: Tr.text("end_points") + (Tr.rightToLeft ? " \u200E" : " ") + screen.controller.points
                      + " points"
            }

            Line {
                iconName: "coin"
                text: Tr.text("end_money") + " " + screen.controller.winnedMoney
            }
        }
    }

    MainAction {
        text: Tr.text("next")
        onClicked: screen.end.Next()
    }

    component Line: Pill {
        width: 660
        size: Theme.headingSize + 4
    }
}
