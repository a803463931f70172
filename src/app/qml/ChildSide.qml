import QtQuick
import Pavira.Accounts
import Pavira.Audio
import Pavira.News
import Pavira.Platform
import Pavira.Shell

// The child's side of the menu scene: the main menu, the profile page, and what serves only them, the banners,
// the news and the child's tutorials. The scene builds it once an adult is signed in; it hands `accounts` the
// menu and its pickers, and the accounts open the menu only once they have them.
Item {
    id: side

    required property MusicManager musicManager
    required property AccountScreens accounts
    // Above the adult's screens: where the banners, the news and the tutorials show.
    required property Item overlay

    anchors.fill: parent

    // The panel last: it is what the accounts wait for.
    Component.onCompleted: {
        side.accounts.avatarPicker = menu.avatarPicker;
        side.accounts.personalizations = menu.pickers;
        side.accounts.menu = menu.panel;
    }

    Connections {
        target: side.accounts

        function onPlayerSelected() {
            menu.welcome();
            banners.notices.CheckBirthday();
            news.handler.CheckNews();
        }

        function onPlayerEdited() { menu.menu.ShowPlayerName(); }
    }

    MainMenuScreen {
        id: menu

        musicManager: side.musicManager
        onPlayersRequested: side.accounts.controller.SelectOtherPlayer()
        onProfileRequested: {
            profile.active = true;
            (profile.item as ProfileScreen).open();
        }
        onAdultAreaRequested: side.accounts.openAdultArea()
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

    Banners {
        id: banners

        parent: side.overlay
        stage: menu.bannerStage
        resting: menu.resting
    }

    ActualityCarousel {
        id: news

        parent: side.overlay
        // The news wait while the menu's tutorial or the birthday greeting shows, and are looked at again when
        // it ends.
        tutorialPanel: newsHeld
    }

    Item {
        id: newsHeld

        visible: tutorials.mainMenu.running || menu.birthdayShown
    }

    ChildTutorials {
        id: tutorials

        parent: side.overlay
        accounts: side.accounts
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
}
