import QtQuick
import QtQuick.Layouts
import Pavira.Localisation
import Pavira.Media
import Pavira.Ui

// The end of a sound's row while it has no sound: waiting dots, or why none will come.
Item {
    id: status

    required property AMediaLoader loader

    Layout.preferredWidth: 110
    Layout.fillWidth: loader.failed
    Layout.fillHeight: true

    WaitingDots {
        anchors.centerIn: parent
        size: 16
        visible: status.loader.loading
    }

    Label {
        anchors.fill: parent
        visible: status.loader.failed
        text: Tr.text("media_sound_unavailable")
        size: Theme.smallSize
        color: Theme.inkSoft
        horizontalAlignment: Text.AlignHCenter
    }
}
