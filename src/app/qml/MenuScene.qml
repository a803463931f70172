import QtQuick
import Pavira.Audio
import Pavira.Localisation
import Pavira.Media
import Pavira.Ui

Item {
    InputManager {}
    PanelDictionnary {}
    SceneAudio {}
    Backdrop {}

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -70
        spacing: Theme.margin

        Logo {}

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Tr.text("tagline")
            size: Theme.headingSize
        }

        LanguageDropDown {
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }

    Browser {}
}
