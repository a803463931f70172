import QtQuick
import Pavira.Personalisation
import Pavira.Ui

Item {
    InputManager {}

    PanelDictionnary {
        panels: [shop.fade]
    }

    AvatarShop {
        id: shop

        visible: true
        dialogs: dialogs
        avatars: [mannequin, house.resident]
    }

    House {
        id: house

        dialogs: dialogs
    }

    ShopDialogs {
        id: dialogs
    }
}
