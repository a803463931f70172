pragma ComponentBehavior: Bound
import QtQuick
import Pavira.Accounts
import Pavira.Localisation
import Pavira.Quiz
import Pavira.Reports
import Pavira.Ui

// The class's table, its courses with a table each, and its students.
Panel {
    id: screen

    required property ResultsExport exporter

    signal studentChosen(string studentId)

    objectName: "teacherPanel"
    fade.defaultDuration: Theme.normal / 1000

    DisplayTeacherPanel {
        id: teacher

        exporter: screen.exporter
        onOpened: {
            search.clear();
            classTable.reset(classHeaders);
        }
    }

    Backdrop {}
    ScreenTitle { text: teacher.title }

    BackButton {
        onClicked: teacher.selectedCourseId ? teacher.SelectTab(DisplayTeacherPanel.Courses) : screen.fade.Show(false)
    }

    Card {
        id: card

        readonly property bool showsTable: classTable.visible || courseTable.visible

        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: Theme.margin + Theme.childControl + Theme.gap + Theme.depth

        Tabs {
            id: tabs

            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: Theme.gap
            width: 540
            model: [Tr.text("teacher_tab_class"), Tr.text("teacher_tab_courses"), Tr.text("teacher_tab_students")]
            currentIndex: teacher.tab
            onActivated: index => teacher.SelectTab(index)
        }

        Field {
            id: search

            anchors.left: tabs.right
            anchors.right: gan.left
            anchors.top: parent.top
            anchors.margins: Theme.gap
            visible: card.showsTable
            placeholderText: Tr.text("teacher_search")
            onAccepted: teacher.FilterByName(text)
        }

        DropDown {
            id: gan

            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.gap
            visible: card.showsTable
            enabled: teacher.ganNames.length > 0
            text: Tr.text("gan")
            model: [Tr.text("all_gan"), ...teacher.ganNames]
            currentIndex: teacher.ganIndex
            onActivated: index => teacher.FilterByGan(index)
        }

        Item {
            anchors.top: tabs.bottom
            anchors.bottom: card.showsTable ? foot.top : parent.bottom
            anchors.margins: Theme.smallGap + 4
            x: Theme.gap
            width: parent.width - 2 * x

            GradeTable {
                id: classTable

                onSortedColumnChanged: if (sortedColumn >= 0) courseTable.sortedColumn = -1
                anchors.fill: parent
                visible: teacher.tab === DisplayTeacherPanel.OverallAverage
                panel: teacher
            }

            GradeTable {
                id: courseTable

                onSortedColumnChanged: if (sortedColumn >= 0) classTable.sortedColumn = -1
                anchors.fill: parent
                visible: teacher.selectedCourseId
                panel: teacher
            }

            TileList {
                anchors.fill: parent
                visible: teacher.tab === DisplayTeacherPanel.Courses && !teacher.selectedCourseId
                tileWidth: 264
                tileHeight: 300
                emptyText: Tr.text("report_empty")
                model: teacher.courses
                delegate: MenuTile {
                    required property var modelData

                    element: modelData.element
                    size: Qt.size(264, 300)
                    iconName: "books"
                    onClicked: {
                        teacher.DisplayCourseDetail(modelData.id);
                        courseTable.reset(teacher.headers);
                    }
                }
            }

            TileList {
                id: students

                anchors.fill: parent
                visible: teacher.tab === DisplayTeacherPanel.Students
                tileWidth: 170
                tileHeight: 210
                emptyText: Tr.text("teacher_no_student")
                model: visible ? teacher.students : []
                delegate: Tile {
                    id: tile

                    required property var modelData

                    width: students.tileWidth
                    height: students.tileHeight
                    text: modelData.name
                    onClicked: screen.studentChosen(modelData.id)

                    ProfilePicture {
                        anchors.centerIn: parent
                        width: 104
                        height: 104
                        automatic: false
                        picture: tile.modelData.picture
                    }
                }
            }
        }

        Item {
            id: foot

            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.smallGap + 4
            x: Theme.gap
            width: parent.width - 2 * x
            height: Theme.adultControl + Theme.depth
            visible: card.showsTable

            Row {
                anchors.centerIn: parent

                PictureButton {
                    size: Theme.adultControl
                    glyph: "back"
                    text: Tr.text("teacher_previous_page")
                    enabled: teacher.hasPreviousPage
                    onClicked: teacher.PreviousPage()
                }

                Label {
                    width: 110
                    height: Theme.adultControl
                    text: teacher.pageLabel
                    bold: true
                    horizontalAlignment: Text.AlignHCenter
                }

                PictureButton {
                    size: Theme.adultControl
                    glyph: "next"
                    text: Tr.text("teacher_next_page")
                    enabled: teacher.hasNextPage
                    onClicked: teacher.NextPage()
                }
            }

            BusyButton {
                anchors.right: parent.right
                text: Tr.text("export_results")
                iconName: "outbox-tray"
                color: Theme.green
                busy: screen.exporter.stage !== ResultsExport.Idle
                onClicked: teacher.ExportResults()
            }
        }
    }
}
