import QtQuick
import Pavira.Jigsaw
import Pavira.Localisation
import Pavira.Platform
import Pavira.Ui

// The window of a SimpleDialog: a speaker and what it says. Without the next button, a tap anywhere goes on.
Item {
    id: window

    property bool hasNextButton: true
    property real arrival: 1
    readonly property SimpleDialog dialog: SimpleDialog {
        onMessageChanged: if (open && !Clock.paused) entrance.restart()
    }

    anchors.fill: parent

    NumberAnimation {
        id: entrance

        target: window
        property: "arrival"
        from: 0
        to: 1
        duration: Theme.normal
        easing.type: Easing.OutCubic
    }

    Rectangle {
        anchors.fill: parent
        visible: window.dialog.open
        color: Theme.scrim

        InputBlocker {
            onClicked: if (!window.hasNextButton) window.dialog.NextMessage()
        }

        Card {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 2 * Theme.margin
            x: (parent.width - width) / 2 + (1 - window.arrival) * (window.dialog.inverted ? 200 : -200)
            width: 960
            height: 220
            opacity: window.arrival

            Row {
                anchors.centerIn: parent
                spacing: Theme.margin
                layoutDirection: window.dialog.inverted ? Qt.RightToLeft : Qt.LeftToRight

                Icon {
                    name: window.dialog.character
                    size: 170
                }

                Label {
                    width: 590
                    height: 170
                    text: window.dialog.text
                    size: Theme.headingSize
                }

                PictureButton {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: window.hasNextButton
                    text: Tr.text("next")
                    glyph: "next"
                    onClicked: window.dialog.NextMessage()
                }
            }
        }
    }
}
