import QtQuick
import Pavira.Audio
import Pavira.Jigsaw
import Pavira.Media
import Pavira.Quiz
import Pavira.Ui

Item {
    InputManager {}
    SceneAudio { id: audio }

    Lobby {
        player: player
        music: audio.musicManager
    }

    QuizPlayer {
        id: player

        questionTypes: [
            QuestionType { type: "puzzle"; handler: puzzle.handler },
            QuestionType { type: "multiple"; handler: classic.handler }
        ]

        PuzzleQuestion { id: puzzle }
        ClassicQuestion { id: classic }
    }

    Browser {}
}
