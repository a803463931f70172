import QtQuick
import Pavira.Jigsaw
import Pavira.Localisation
import Pavira.Ui

// Game time stands still behind it, so it appears at once, without a fade.
Dialog {
    id: pause

    required property PuzzleGameController game

    parent: Viewport.overlay
    visible: game.paused
    iconName: "teddy-bear"
    title: Tr.text("jigsaw_pause")
    cardWidth: 760
    buttons: [
        Button {
            text: Tr.text("jigsaw_restart")
            glyph: "restart"
            color: Theme.paper
            large: true
            onClicked: pause.game.RestartPuzzle()
        },
        Button {
            text: Tr.text("jigsaw_resume")
            glyph: "play"
            color: Theme.green
            large: true
            onClicked: pause.game.Pause()
        }
    ]

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 2 * Theme.margin

        Toggle {
            visible: pause.game.musicMain
            text: Tr.text("jigsaw_music")
            checked: pause.game.musicOn
            onToggled: pause.game.SetMusicActive(checked)
        }

        Toggle {
            text: Tr.text("jigsaw_sounds")
            checked: pause.game.soundOn
            onToggled: pause.game.SetSoundActive(checked)
        }
    }
}
