import QtQuick
import Pavira.Accounts
import Pavira.Audio
import Pavira.Drawing
import Pavira.Jigsaw
import Pavira.Media
import Pavira.Quiz
import Pavira.Reports
import Pavira.Ui

Item {
    InputManager {}
    SceneAudio { id: audio }

    Lobby {
        id: lobby

        player: player
        music: audio.musicManager
        tuto: quizTutorial.tuto
    }

    ReportScreens { hub: lobby.hub }

    QuizPlayer {
        id: player

        questionTypes: [
            QuestionType { type: "multiple"; handler: classic.handler },
            QuestionType { type: "click"; handler: click.handler },
            QuestionType { type: "differences"; handler: differences.handler },
            QuestionType { type: "open"; handler: open.handler },
            QuestionType { type: "grid"; handler: grid.handler },
            QuestionType { type: "drawing"; handler: drawing.handler },
            QuestionType { type: "puzzle"; handler: puzzle.handler }
        ]

        DrawingQuestion { id: drawing }
        PuzzleQuestion { id: puzzle }
        ClassicQuestion { id: classic }
        ClickQuestion { id: click }
        DifferencesQuestion { id: differences }
        OpenQuestion { id: open }
        GridQuestion { id: grid }
    }

    ChildSettings { id: settings }

    Connections {
        target: lobby.hub

        function onOrganisationRequested() { settings.open(true); }
    }

    QuizTutorial {
        id: quizTutorial

        lobby: lobby
        player: player
        classic: classic
    }

    Browser {}
}
