import QtQuick
import Pavira.Shell

// Declared inside the screen that a tutorial explains: the tutorial starts when that screen shows and is
// `ready`, and stops when it goes, to start again the next time.
Item {
    id: watch

    required property Tutorial tutorial
    property bool ready: true

    onVisibleChanged: if (!visible) tutorial.StopTutorial()

    Item {
        visible: watch.ready

        CheckTutorialAutoLaunch {
            tutorial: watch.tutorial
        }
    }
}
