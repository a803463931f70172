import QtQuick
import Pavira.Accounts
import Pavira.Ui

Item {
    InputManager {}
    PanelDictionnary {}
    Backdrop {}

    StackPanel {
        id: menu

        objectName: "Menu"

        Button {
            text: "settings"
            onClicked: screens.openAdultArea()
        }

        TimeLeftBadge {
            y: 100
        }
    }

    AccountScreens {
        id: screens

        menu: menu.fade
    }

    ParentalGateView {}
}
