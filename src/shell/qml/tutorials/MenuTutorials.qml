import QtQuick
import Pavira.Accounts

// The adult's tutorials of the menu scene; the child's are in ChildTutorials. They serve only the sign-up form,
// the child list and the new child's form, which are built the first time they open, so they are built with the
// first of them.
Item {
    id: tutorials

    required property AccountScreens accounts

    readonly property bool needed: accounts.accountPanel !== null || accounts.childList !== null
                                   || accounts.newChildForm !== null

    function build() {
        if (needed && steps.status === Loader.Null)
            steps.setSource("FirstLaunchTutorials.qml", {accounts: accounts});
    }

    anchors.fill: parent
    z: 100

    Component.onCompleted: build()
    onNeededChanged: build()

    Loader {
        id: steps

        anchors.fill: parent
    }
}
