import QtQuick
import Pavira.Accounts
import Pavira.Audio
import Pavira.Media
import Pavira.Shell
import Pavira.Ui

Item {
    InputManager {}
    PanelDictionnary {}

    SceneAudio {
        id: audio
    }

    Backdrop {}

    MainMenuScreen {
        id: menu

        musicManager: audio.musicManager
        onPlayersRequested: accounts.controller.SelectOtherPlayer()
        onAdultAreaRequested: accounts.adultArea.open()
    }

    AccountScreens {
        id: accounts

        menu: menu.panel
        avatarPicker: menu.avatarPicker
        personalizations: menu.pickers // qmllint disable type
        onPlayerSelected: menu.welcome()
    }

    Browser {}
}
