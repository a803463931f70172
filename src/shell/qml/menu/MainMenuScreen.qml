import QtQuick
import Pavira.Accounts
import Pavira.Audio
import Pavira.Personalisation
import Pavira.Shell
import Pavira.Ui

// The child's part of the menu scene: the landscape, the dressing room, the house and the greetings.
// The scene opens `panel`, and calls `welcome` when a child has been chosen.
Item {
    id: screen

    required property MusicManager musicManager

    readonly property alias menu: menu
    readonly property alias controls: controls
    readonly property alias landscape: landscape
    readonly property alias house: house
    // A greeting or a panel over the menu, which the menu's own tutorial waits for.
    readonly property bool greeting: birthday.showing || announcements.visible
    readonly property bool birthdayShown: birthday.showing
    readonly property alias locker: lock.locker
    readonly property ProfilePictureDisplay picture: controls.picture
    readonly property FadeEffect panel: controls.fade
    readonly property CharacterPersonalization avatarPicker: shop.picker
    readonly property list<AItemPicker> pickers: [shop.picker, ...Array.from(house.pickers)]
    // Lies between the landscape and the menu's buttons, and shows with them: for what the scene slides across.
    readonly property Item bannerStage: bannerStage
    // Twenty seconds without a touch or a key while the landscape shows: what moves on it only to look alive
    // comes to rest, and so do the banners that the scene slides across it.
    readonly property alias resting: rest.resting
    // What the announcements panel shows; while it is empty, the panel says that there is nothing new.
    property alias announcements: announcements.content

    signal profileRequested
    signal playersRequested
    signal adultAreaRequested
    signal newsRequested

    function welcome() {
        menu.Init();
        birthday.checker.CheckBirthday();
    }

    function dismiss(greeting: FadeEffect) {
        entry.stack.CloseIfTop(greeting);
        locker.UnLock();
    }

    anchors.fill: parent

    PanelEntry {
        id: entry

        panel: controls.fade
    }

    MainMenu {
        id: menu

        menuMusic: screen.musicManager
        announcementPanel: announcements.fade
        mainMenu: controls.fade
        houseCanvas: house.fade
        menuCameraController: landscape.camera
        characterController: landscape.avatar
        menuQuizButtons: landscape.buttons // qmllint disable type
        locker: screen.locker
        hall: house.hallPicker
        resting: rest.resting
    }

    Landscape {
        id: landscape

        anchors.fill: parent
        menu: menu
        resting: rest.resting
        visible: (controls.visible || menu.travelling) && !(house.visible && house.opacity === 1)
        onAvatarClicked: entry.stack.Switch(shop.fade)

        RestWatch {
            id: rest
        }
    }

    Item {
        id: bannerStage

        anchors.fill: parent
        visible: controls.visible
        opacity: controls.opacity
    }

    MenuControls {
        id: controls

        menu: menu
        covered: announcements.visible
        onProfileRequested: screen.profileRequested()
        onPlayersRequested: {
            menu.QuitMainMenu();
            screen.playersRequested();
        }
        onAdultAreaRequested: screen.adultAreaRequested()
        onNewsRequested: screen.newsRequested()
        onShopRequested: entry.stack.Switch(shop.fade)
    }

    AvatarShop {
        id: shop

        dialogs: dialogs
        avatars: [shop.mannequin, landscape.avatar, house.resident]
        onPictureTaken: picture => controls.picture.SetProfilePicture(picture)
        onFinished: entry.stack.Switch(controls.fade)
    }

    House {
        id: house

        dialogs: dialogs
        onFinished: menu.CameraBack()
    }

    ShopDialogs {
        id: dialogs
    }

    LockLayer {
        id: lock

        Component.onCompleted: locker.menuCameraController = landscape.camera
    }

    AnnouncementPanel {
        id: announcements

        onClosed: screen.dismiss(fade)
    }

    BirthdayPanel {
        id: birthday

        locker: screen.locker
        onClosed: screen.dismiss(fade)
    }
}
