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

    // The adult's guides explain forms that are built when they first open: they come with the first of them.
    // Named by their file too.
    readonly property bool tutorialsNeeded: accounts.accountPanel !== null || accounts.childList !== null
                                            || accounts.newChildForm !== null

    function buildTutorials() {
        if (tutorials.status === Loader.Null)
            tutorials.setSource("AdultTutorials.qml", {accounts: accounts});
    }

    Component.onCompleted: {
        if (childSideNeeded)
            buildChildSide(true);
        if (tutorialsNeeded)
            buildTutorials();
    }
    onChildSideNeededChanged: if (childSideNeeded) buildChildSide(false)
    onTutorialsNeededChanged: if (tutorialsNeeded) buildTutorials()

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

    Loader {
        id: tutorials

        anchors.fill: parent
        z: 100
    }

    Browser {}
}
