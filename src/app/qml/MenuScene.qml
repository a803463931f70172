import QtQuick
import Pavira.Accounts
import Pavira.Audio
import Pavira.Media
import Pavira.Shell
import Pavira.Ui

Item {
    id: scene

    // Built after the scene's first screen, the title or the language, which need none of it; at once for a
    // child who comes back from a quiz.
    readonly property ChildSide side: childSide.item as ChildSide

    function buildChildSide(now: bool) {
        childSide.asynchronous = !now;
        childSide.setSource("ChildSide.qml",
                            {musicManager: audio.musicManager, accounts: accounts, overlay: overlay});
    }

    Component.onCompleted: if (accounts.controller.email !== "") buildChildSide(true)

    InputManager {}
    PanelDictionnary {}
    PermissionManager {}

    SceneAudio {
        id: audio
    }

    Backdrop {}

    Loader {
        id: childSide

        anchors.fill: parent
    }

    Connections {
        target: scene.Window.window
        enabled: childSide.status === Loader.Null && scene.visible

        function onFrameSwapped() { scene.buildChildSide(false); }
    }

    AccountScreens {
        id: accounts

        menu: scene.side?.menu.panel ?? null
        avatarPicker: scene.side?.menu.avatarPicker ?? null
        personalizations: scene.side?.menu.pickers ?? [] // qmllint disable type
        // The controller opens the menu only once the child's side is there.
        onPlayerSelected: scene.side.welcome()
        onPlayerEdited: scene.side.menu.menu.ShowPlayerName()
    }

    Item {
        id: overlay

        anchors.fill: parent
    }

    MenuTutorials {
        accounts: accounts
    }

    Browser {}
}
