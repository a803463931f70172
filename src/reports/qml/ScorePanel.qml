import QtQuick
import Pavira.Foundation
import Pavira.Quiz
import Pavira.Reports
import Pavira.Ui

// The plain list of the child's scores: list.ShowClassReport() or list.ShowCourseReport().
Panel {
    id: panel

    readonly property alias list: scores

    ScoreList { id: scores; reportObjectPool: pool; reportObjectsParent: tiles }

    SimpleObjectPool {
        id: pool

        Tile {
            text: element.quizName

            readonly property ReportElement element: ReportElement { id: element }

            Label {
                anchors.fill: parent
                text: element.percentage
                size: Theme.titleSize
                color: Theme.violet
                bold: true
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    Backdrop {}
    ScreenTitle { text: scores.courseName }
    BackButton { onClicked: panel.visible = false }

    Pill {
        id: child

        anchors.horizontalCenter: parent.horizontalCenter
        y: 2 * Theme.margin + Theme.childControl
        text: scores.childName
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: child.y + child.height + Theme.margin
        contentHeight: tiles.height
        clip: true

        Flow { id: tiles; width: parent.width; spacing: Theme.margin }
    }
}
