import QtQuick
import Pavira.Localisation
import Pavira.Personalisation
import Pavira.Quiz
import Pavira.Reports
import Pavira.Ui

// A student's grades, rank and place in the class.
Panel {
    id: panel

    function open(showCourse: bool, isHome: bool, studentId: string) {
        report.showCourse = showCourse;
        report.isHome = isHome;
        report.studentId = studentId;
        fade.Show(true);
    }

    objectName: "reportPanel"
    fade.defaultDuration: Theme.normal / 1000

    DisplayReportPanel {
        id: report

        saver: saved.saver
        onBuilt: avatar.controller.SetState("happy")
    }

    Backdrop {}
    ScreenTitle { text: report.title }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 2 * Theme.margin + Theme.childControl
        width: Math.min(parent.width - 2 * Theme.margin, 1400)
        height: parent.height - y - Theme.margin

        Card {
            anchors.left: parent.left
            width: report.isMember ? parent.width - side.width - side.anchors.rightMargin - Theme.margin : parent.width
            height: parent.height

            Label {
                id: name

                x: Theme.margin
                width: parent.width - 2 * x
                height: 84
                text: report.studentName
                size: Theme.headingSize
                bold: true
                color: Theme.violet
                horizontalAlignment: Text.AlignHCenter
            }

            ListView {
                anchors.fill: parent
                anchors.margins: Theme.gap
                anchors.topMargin: name.height
                spacing: Theme.smallGap + 4
                clip: true
                model: report.grades
                delegate: StudentGradeView {
                    required property var modelData

                    width: ListView.view.width
                    grade: modelData
                }
            }

            EmptyNote {
                visible: report.grades.length === 0
                text: Tr.text(report.isMember ? "report_empty" : "report_not_member")
            }
        }

        Column {
            id: side

            anchors.right: parent.right
            // On a wide screen little height is left under the column: the avatar then stands beside it.
            anchors.rightMargin: avatar.beside && avatar.visible ? avatar.width : 0
            width: parent.width * 0.42
            visible: report.isMember
            spacing: Theme.gap + 4

            RankProgressView { width: side.width; rank: report.rank }
            Podium { id: podium; width: side.width; visible: report.podium.length > 0; report: report }
        }

        Avatar {
            id: avatar

            readonly property bool beside: parent.width > 2 * parent.height

            // Under the column and centred on it, or beside it.
            anchors.right: parent.right
            anchors.rightMargin: beside ? 0 : (side.width - width) / 2
            anchors.bottom: parent.bottom
            anchors.bottomMargin: -Theme.gap
            height: beside ? 360 : Math.min(400, parent.height - side.height)
            visible: report.isMember && report.isPlayer
        }
    }

    BackButton { onClicked: panel.fade.Show(false) }

    PictureButton {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.margin
        visible: report.isMember
        text: Tr.text("report_screenshot")
        iconName: "camera"
        sound: "shutter"
        onClicked: report.TakeScreenshot()
    }

    SavedNotice { id: saved; failureText: ""; saver.lasting: true }
}
