import QtQuick
import Pavira.Ui

// The panel of a LoadingBar: hidden until bar.Open() or bar.Hold().
Card {
    id: view

    readonly property LoadingBar bar: LoadingBar {}

    implicitWidth: 520
    implicitHeight: 124
    visible: false
    Accessible.role: Accessible.ProgressBar

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        spacing: Theme.smallGap + 4

        ProgressTrack {
            width: parent.width
            progress: (view.bar.value - view.bar.minimum) / (view.bar.maximum - view.bar.minimum)
        }

        Label {
            width: parent.width
            text: view.bar.text
            wrap: false
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
