import QtQuick
import Pavira.Localisation
import Pavira.Ui

// Shown during the automatic sign-in, and after signing out.
StackPanel {
    id: panel

    required property bool waiting

    signal started

    objectName: "Title"

    Branding {
        id: branding

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -80
    }

    WaitingDots {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: branding.bottom
        anchors.topMargin: Theme.margin
        visible: panel.waiting
    }

    Button {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: branding.bottom
        anchors.topMargin: Theme.margin
        visible: !panel.waiting
        text: Tr.text("account_start")
        glyph: "play"
        large: true
        onClicked: panel.started()
    }
}
