import QtQuick
import Pavira.Quiz
import Pavira.Reports

// The screens that open once `hub` has loaded a class's results.
Item {
    id: screens

    required property QuizGameManager hub

    anchors.fill: parent

    Connections {
        target: screens.hub

        function onReportLoaded(showCourse, isHome, studentId) { report.open(showCourse, isHome, studentId); }
        function onTeacherPanelLoaded() { teacher.fade.Show(true); }
    }

    TeacherPanel {
        id: teacher

        exporter: exportDialogs.exporter
        onStudentChosen: studentId => report.open(true, false, studentId)
    }

    ReportPanel { id: report }

    // Above both: the teacher may have moved on by the time the mail has gone.
    ExportDialogs { id: exportDialogs }
}
