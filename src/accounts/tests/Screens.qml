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
            onClicked: screens.adultArea.open()
        }

        Label {
            objectName: "countdown"
            y: 100
            text: timer.timerText

            ParentalGateTimer {
                id: timer
            }
        }
    }

    AccountScreens {
        id: screens

        menu: menu.fade
    }

    ParentalGateView {}
}
