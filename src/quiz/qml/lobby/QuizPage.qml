pragma ComponentBehavior: Bound
import QtQuick
import Pavira.Localisation
import Pavira.Quiz

LobbyPage {
    id: page

    required property QuizGameManager hub

    signal reportRequested

    objectName: "quizzes"
    shown: hub.shownList === QuizGameManager.QuizList
    title: hub.selectedCourseName
    emptyText: Tr.text("no_quiz")
    elements: hub.quizsElements
    delegate: QuizTile {
        required property QuizElement modelData

        quiz: modelData
        size: page.tileSize
    }

    ReportButton { onClicked: page.reportRequested() }
}
