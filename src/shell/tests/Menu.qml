import QtQuick
import Pavira.Audio
import Pavira.Shell
import Pavira.Ui

Item {
    function choose() {
        stack.SwitchAll(screen.panel);
        screen.welcome();
        for (const picker of Array.from(screen.pickers)) {
            picker.LoadLocked();
            picker.LoadData();
            picker.DisplayType();
        }
        screen.avatarPicker.SaveData();
    }

    InputManager {}
    PanelDictionnary { id: stack }
    SceneAudio { id: audio }

    MainMenuScreen {
        id: screen

        musicManager: audio.musicManager
    }
}
