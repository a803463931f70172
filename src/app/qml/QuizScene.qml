import QtQuick
import Pavira.Audio
import Pavira.Drawing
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
            QuestionType { type: "drawing"; handler: drawing.handler },
            QuestionType { type: "multiple"; handler: classic.handler }
        ]

        DrawingQuestion { id: drawing }
        ClassicQuestion { id: classic }
    }

    Browser {}
}
