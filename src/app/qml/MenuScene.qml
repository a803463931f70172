import QtQuick
import Pavira.Accounts
import Pavira.Audio
import Pavira.Media
import Pavira.Shell
import Pavira.Ui

Item {
    id: scene

    // The child's side, built after the scene's first screen, the title or the language, which need none of it;
    // at once for a child who comes back from a quiz. It wires itself into `accounts`. Named by its file, so
    // that the scene is compiled without it.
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
