import QtQuick
import Pavira.Audio
import Pavira.Shell
import Pavira.Ui

Item {
    objectName: "childScene"

    function choose() {
        stack.SwitchAll(screen.panel);
        screen.welcome();
    }

    Core {}
    InputManager {}
    PanelDictionnary { id: stack }
    SceneAudio { id: audio }

    MainMenuScreen {
        id: screen

        musicManager: audio.musicManager
    }
}
