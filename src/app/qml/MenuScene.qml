import QtQuick
import Pavira.Accounts
import Pavira.Audio
import Pavira.Media
import Pavira.Shell
import Pavira.Ui

Item {
    InputManager {}
    PanelDictionnary {}
    PermissionManager {}

    SceneAudio {
        id: audio
    }

    Backdrop {}

    MainMenuScreen {
        id: menu

        musicManager: audio.musicManager
        onPlayersRequested: accounts.controller.SelectOtherPlayer()
        onProfileRequested: profile.open()
        onAdultAreaRequested: accounts.adultArea.open()
    }

    ProfileScreen {
        id: profile

        onPictureChanged: picture => menu.picture.SetProfilePicture(picture)
        onPlayerEdited: menu.menu.ShowPlayerName()
    }

    AccountScreens {
        id: accounts

        menu: menu.panel
        avatarPicker: menu.avatarPicker
        personalizations: menu.pickers // qmllint disable type
        onPlayerSelected: menu.welcome()
        onPlayerEdited: menu.menu.ShowPlayerName()
    }

    MenuTutorials {
        accounts: accounts
        menu: menu
    }

    Browser {}
}
