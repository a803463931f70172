import QtQuick
import Pavira.Audio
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
            QuestionType { type: "multiple"; handler: classic.handler }
        ]

        ClassicQuestion { id: classic }
    }

    Browser {}
}
