import QtQuick
import Pavira.Ui

// A course or a quiz in a student's report.
Rectangle {
    id: view

    required property var grade // A Grade.

    implicitHeight: 96
    radius: Theme.smallRadius
    color: Theme.paper

    Label {
        anchors.left: parent.left
        anchors.right: figures.left
        anchors.margins: Theme.gap
        y: Theme.smallGap
        height: 44
        text: view.grade.title
        bold: true
    }

    ProgressTrack {
        anchors.left: parent.left
        anchors.right: figures.left
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gap
        height: 22
        progress: view.grade.percentFill
        fillColor: Theme.grass
    }

    TeacherGradeView {
        id: figures

        anchors.right: parent.right
        width: 140
        height: parent.height
        grade: view.grade
        size: Theme.headingSize
    }
}
