pragma ComponentBehavior: Bound
import QtQuick
import Pavira.Localisation
import Pavira.Quiz
import Pavira.Ui

LobbyPage {
    id: page

    required property QuizGameManager hub
    property TutorialQuiz tuto: null

    signal leaveRequested
    signal reportRequested
    signal teacherPanelRequested

    objectName: "courses"
    shown: hub.shownList === QuizGameManager.CourseList
    title: hub.selectedClassName
    emptyText: Tr.text("no_course")
    // The demo course stands alone while the tutorial leads to it.
    elements: leadElement ? [] : hub.coursesElements
    leadElement: tuto ? tuto.courseTutoElement : null
    leadIcon: "books"
    delegate: MenuTile {
        required property AMenuElement modelData

        element: modelData
        size: page.tileSize
        iconName: "books"
    }

    Button {
        anchors.bottom: parent.bottom
        // At home every class is the child's, and would be joined again at once.
        visible: !page.hub.isHome
        large: true
        text: Tr.text("class_leave")
        iconName: "door"
        color: Theme.paper
        onClicked: page.leaveRequested()
    }

    Button {
        anchors.bottom: parent.bottom
        visible: page.hub.teachesClass
        large: true
        text: Tr.text("class_teacher_panel")
        iconName: "clipboard"
        color: Theme.paper
        onClicked: page.teacherPanelRequested()
    }

    ReportButton { onClicked: page.reportRequested() }
}
