import QtQuick
import Pavira.Localisation
import Pavira.Ui

// The app's picture, name and motto.
Column {
    id: branding

    property int size: 150

    spacing: Theme.smallGap

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        width: branding.size * 4 / 3
        height: width
        source: shown ? "qrc:/img/app-icon.svg" : ""
    }

    Logo {
        anchors.horizontalCenter: parent.horizontalCenter
        size: branding.size
    }

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        text: Tr.text("tagline")
        size: branding.size > 120 ? Theme.headingSize : Theme.bodySize
        wrap: false
    }
}
