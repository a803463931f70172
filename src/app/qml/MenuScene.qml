import QtQuick
import Pavira.Localisation
import Pavira.Ui

Item {
    InputManager {}

    PanelDictionnary {}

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
}
