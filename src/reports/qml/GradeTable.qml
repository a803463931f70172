pragma ComponentBehavior: Bound
import QtQuick
import Pavira.Localisation
import Pavira.Reports
import Pavira.Ui

// A page of students. The headers and the names stay in view while the grades scroll under them.
Rectangle {
    id: table

    required property DisplayTeacherPanel panel
    property var headers: [] // Two text keys, then the names of the courses or quizzes.
    property int sortedColumn: -1
    readonly property bool mirrored: LayoutMirroring.enabled
    readonly property real nameWidth: 300
    readonly property real cellWidth: Math.max(180, (width - nameWidth) / Math.max(1, headers.length))
    readonly property real nameX: view.contentX + (mirrored ? width - nameWidth : 0)
    // Rows of about 60, stretched so that whole rows fill the height; a scroll comes to rest on a row.
    readonly property real rowHeight: (height - nameHeader.height) / Math.max(1, Math.floor((height - nameHeader.height) / 60))

    // With new headers, whose next tap sorts downwards again.
    function reset(names) {
        headers = [];
        headers = ["overall_average", "total_points", ...names];
        sortedColumn = -1;
        rewind();
    }

    function rewind() {
        view.contentX = mirrored ? view.contentWidth - width : 0;
    }

    function settle() {
        view.contentY = Math.max(0, Math.min(view.contentHeight - view.height, Math.round(view.contentY / rowHeight) * rowHeight));
    }

    function sort(column: int, ascending: bool) {
        sortedColumn = column;
        panel.Sort(column, ascending);
    }

    color: Theme.paper
    onMirroredChanged: rewind()
    onRowHeightChanged: settle()

    Flickable {
        id: view

        anchors.fill: parent
        contentWidth: table.nameWidth + table.headers.length * table.cellWidth
        contentHeight: head.height + body.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        onContentWidthChanged: table.rewind()
        onMovementEnded: table.settle()
        onContentHeightChanged: table.settle()

        Column {
            id: body

            y: head.height

            Repeater {
                model: table.visible ? table.panel.rows : []
                onModelChanged: view.contentY = 0

                Rectangle {
                    id: row

                    required property int index
                    required property var modelData

                    width: view.contentWidth
                    height: table.rowHeight
                    color: index % 2 ? Theme.mist : Theme.paper

                    Row {
                        anchors.right: parent.right

                        Repeater {
                            model: row.modelData.cells

                            TeacherGradeView {
                                required property var modelData

                                width: table.cellWidth
                                height: row.height
                                grade: modelData
                            }
                        }
                    }

                    Rectangle {
                        x: table.nameX
                        width: table.nameWidth
                        height: row.height
                        color: row.color

                        Label {
                            anchors.fill: parent
                            anchors.leftMargin: Theme.gap
                            anchors.rightMargin: Theme.gap
                            text: row.modelData.name
                            size: Theme.bodySize - 2
                            wrap: false
                        }

                        Rectangle { anchors.right: parent.right; width: 2; height: row.height; color: Theme.line }
                    }
                }
            }
        }

        Item {
            id: head

            y: view.contentY
            width: view.contentWidth
            height: nameHeader.height

            Row {
                anchors.right: parent.right

                Repeater {
                    model: table.headers

                    TeacherGradeHeaderView {
                        required property int index
                        required property string modelData

                        width: table.cellWidth
                        text: index < 2 ? Tr.text(modelData) : modelData
                        leading: table.sortedColumn === index + 1
                        onOrdered: ascending => table.sort(index + 1, ascending)
                    }
                }
            }

            TeacherGradeHeaderView {
                id: nameHeader

                x: table.nameX
                width: table.nameWidth
                text: Tr.text("my_students")
                leading: table.sortedColumn === 0
                onOrdered: ascending => table.sort(0, ascending)
            }
        }
    }

    EmptyNote { visible: table.panel.rows.length === 0; text: Tr.text("teacher_no_student") }
}
