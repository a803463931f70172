import QtQuick
import Pavira.Localisation
import Pavira.Quiz
import Pavira.Ui

// The hint button, which can be used for as long as its badge shows.
PictureButton {
    id: button

    required property APictureGridHandler handler

    text: Tr.text("picture_hint")
    iconName: "light-bulb"
    enabled: badge.visible
    onClicked: handler.ShowHint()

    Pill {
        id: badge

        anchors.right: parent.right
        anchors.rightMargin: -Theme.smallGap
        y: -Theme.smallGap
        width: height
        visible: button.handler.remainingHint > 0
        text: button.handler.remainingHint
        size: Theme.smallSize - 2
        color: Theme.violet
    }
}
