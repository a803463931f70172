pragma ComponentBehavior: Bound
import QtQuick
import Pavira.Localisation
import Pavira.Personalisation
import Pavira.Ui

// The dressing room: the avatar on one side, its wardrobe on the other.
StackPanel {
    id: shop

    required property ShopDialogs dialogs
    // Every avatar of the scene, which must follow a change of gender; `mannequin` is the one in the shop.
    property alias avatars: picker.characterControllers
    readonly property CharacterController mannequin: avatar.controller
    readonly property alias picker: picker

    signal finished
    signal pictureTaken(string picture)

    objectName: "AvatarShop"
    onVisibleChanged: {
        if (visible)
            picker.DisplayChoice();
    }

    CharacterPersonalization {
        id: picker

        catalogue: "avatar"
        buyPopup: shop.dialogs.buyPopup
        notEnoughMoneyPopup: shop.dialogs.notEnoughMoneyPopup
        onOffered: item => shop.dialogs.offer(picker, item)
        onProfilePictureTaken: picture => shop.pictureTaken(picture)
        onBought: avatar.controller.SetState("happy")
    }

    Wallpaper {
        anchors.fill: parent
        source: "qrc:/img/house/wall/stars.svg"
    }

    Item {
        anchors.centerIn: parent
        width: 1280 - 2 * Theme.margin
        height: 800 - 2 * Theme.margin

        Item {
            anchors.left: parent.left
            width: 430
            height: parent.height

            Picture {
                y: 30
                width: 430
                height: 620
                source: shown ? "qrc:/img/house/mirror.svg" : ""
            }

            Avatar {
                id: avatar

                anchors.horizontalCenter: parent.horizontalCenter
                y: 108
                height: 510
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                spacing: Theme.gap

                Repeater {
                    model: ["girl", "boy"]

                    PictureButton {
                        required property string modelData
                        required property int index

                        text: Tr.text(`shop_${modelData}`)
                        iconName: modelData
                        color: picker.gender === index ? Theme.green : Theme.paper
                        borderColor: Theme.paper
                        borderWidth: 5
                        Accessible.selected: picker.gender === index
                        onClicked: picker.ChangeSexe(index)
                    }
                }
            }
        }

        Card {
            anchors.right: parent.right
            y: 78
            width: 764
            height: 556

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: Theme.margin
                spacing: Theme.smallGap + 2

                Repeater {
                    model: picker.typeTiles

                    TypeTile {
                        picker: shop.picker
                    }
                }
            }

            Grid {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 140
                columns: 3
                columnSpacing: 36
                rowSpacing: 20

                Repeater {
                    model: picker.choiceTiles

                    ChoiceTile {
                        size: 182
                        onClicked: picker.ClickedChoice(tile.key)
                    }
                }
            }
        }
    }

    BackButton {
        onClicked: {
            picker.Quit();
            shop.finished();
        }
    }

    Coins {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.margin
        amount: picker.kidsMoney
    }

    Button {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        text: Tr.text("shop_validate")
        glyph: "check"
        color: Theme.green
        large: true
        onClicked: {
            picker.SaveData();
            picker.Valid();
            shop.finished();
        }
    }

    // The menu's way in lies under the way out: a double tap on either must not take both.
    InputBlocker { visible: shop.opacity < 1 }
}
