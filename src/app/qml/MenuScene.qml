import QtQuick
import Pavira.Accounts
import Pavira.Audio
import Pavira.Media
import Pavira.Shell
import Pavira.Ui

Item {
    id: scene

    // The child's side: nothing of it serves before an adult is signed in, so it is built then, while the child
    // list shows, and at once, under the scene's transition, for a child who comes back from a quiz. It wires
    // itself into `accounts`, which opens the menu once it is there. Named by its file, so that the scene is
    // compiled without it.
    readonly property bool childSideNeeded: accounts.controller.email !== ""

    function buildChildSide(now: bool) {
        if (childSide.status !== Loader.Null)
            return;
        childSide.asynchronous = !now;
        childSide.setSource("ChildSide.qml",
                            {musicManager: audio.musicManager, accounts: accounts, overlay: overlay});
    }

    Component.onCompleted: if (childSideNeeded) buildChildSide(true)
    onChildSideNeededChanged: if (childSideNeeded) buildChildSide(false)

    InputManager {}
    PanelDictionnary {}
    PermissionManager {}

    SceneAudio {
        id: audio

        // From the first screen on: the main menu, which chooses the tracks after that, comes later.
        startTrack: "MenuPrincipal"
    }

    Backdrop {}

    Loader {
        id: childSide

        anchors.fill: parent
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
