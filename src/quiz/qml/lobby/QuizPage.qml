pragma ComponentBehavior: Bound
import QtQuick
import Pavira.Localisation
import Pavira.Quiz

LobbyPage {
    id: page

    required property QuizGameManager hub
    property TutorialQuiz tuto: null

    signal reportRequested

    objectName: "quizzes"
    shown: hub.shownList === QuizGameManager.QuizList
    title: hub.selectedCourseName
    emptyText: Tr.text("no_quiz")
    elements: leadElement ? [] : hub.quizsElements
    leadElement: tuto ? tuto.quizTutoElement : null
    leadIcon: "game-die"
    delegate: QuizTile {
        required property QuizElement modelData

        quiz: modelData
        size: page.tileSize
    }

    ReportButton { onClicked: page.reportRequested() }
}
