import QtQuick
import Pavira.Accounts
import Pavira.Audio
import Pavira.Media
import Pavira.News
import Pavira.Platform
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
        onProfileRequested: {
            profile.active = true;
            (profile.item as ProfileScreen).open();
        }
        onAdultAreaRequested: accounts.openAdultArea()
        onNewsRequested: news.handler.OpenActualityPanel()
        announcements: ActualityList { anchors.fill: parent }
    }

    // Built the first time the child opens it.
    Loader {
        id: profile

        anchors.fill: parent
        active: false
        sourceComponent: ProfileScreen {}
    }

    Connections {
        target: profile.item as ProfileScreen

        function onPictureChanged(picture: string) { menu.picture.SetProfilePicture(picture); }
        function onPlayerEdited() { menu.menu.ShowPlayerName(); }
    }

    AccountScreens {
        id: accounts

        menu: menu.panel
        avatarPicker: menu.avatarPicker
        personalizations: menu.pickers // qmllint disable type
        onPlayerSelected: {
            menu.welcome();
            banners.notices.CheckBirthday();
            news.handler.CheckNews();
        }
        onPlayerEdited: menu.menu.ShowPlayerName()
    }

    Banners {
        id: banners

        stage: menu.bannerStage
    }

    ActualityCarousel {
        id: news

        // The news wait while the menu's tutorial or the birthday greeting shows, and are looked at again when
        // it ends.
        tutorialPanel: newsHeld
    }

    Item {
        id: newsHeld

        visible: tutorials.mainMenu.running || menu.birthdayShown
    }

    MenuTutorials {
        id: tutorials

        accounts: accounts
        menu: menu
    }

    Connections {
        target: tutorials.mainMenu

        function onEnded() { news.handler.CheckNews(); }
    }

    // A frame after the greeting, so that the tutorial that it held back has started first.
    Delay {
        id: afterGreeting

        seconds: 0
        onTriggered: news.handler.CheckNews()
    }

    Connections {
        target: menu

        function onBirthdayShownChanged() {
            if (!menu.birthdayShown)
                afterGreeting.Restart();
        }
    }

    Browser {}
}
