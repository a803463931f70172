import QtQuick
import Pavira.Accounts
import Pavira.Localisation
import Pavira.Shell
import Pavira.Ui

// The main menu's own panel: what floats over the landscape. Touches pass between its buttons.
Item {
    id: controls

    required property MainMenu menu
    // A board over the menu puts its back button where the profile is.
    property bool covered: false
    readonly property FadeEffect fade: FadeEffect {}
    readonly property ProfilePictureDisplay picture: picture.display
    readonly property alias announcementsButton: announcementsButton
    readonly property alias avatarButton: avatarButton
    readonly property alias favouritesButton: favouritesButton

    signal profileRequested
    signal playersRequested
    signal adultAreaRequested
    signal newsRequested
    signal shopRequested

    objectName: "Menu"
    anchors.fill: parent
    visible: false

    RaisedButton {
        id: profile

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: Theme.margin
        visible: !controls.covered
        text: Tr.text("menu_profile")
        width: name.width + Theme.childControl + Theme.margin + Theme.smallGap
        height: Theme.childControl + Theme.depth
        padding: 6
        radius: Theme.childControl / 2
        color: Theme.paper
        onClicked: controls.profileRequested()

        contentItem: Row {
            spacing: Theme.gap

            ProfilePicture {
                id: picture

                width: parent.height
                height: parent.height
            }

            Label {
                id: name

                width: Math.min(implicitWidth, 190)
                height: parent.height
                text: controls.menu.playerNameText
                size: Theme.headingSize
                bold: true
                wrap: false
            }
        }
    }

    TimeLeftBadge {
        anchors.left: profile.left
        anchors.top: profile.bottom
        anchors.topMargin: Theme.smallGap
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.margin
        width: date.width + 2 * Theme.margin
        height: 52
        radius: height / 2
        color: Theme.cream
        opacity: date.text ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: Theme.slow }
        }

        Label {
            id: date

            objectName: "allDateText"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, 480)
            text: controls.menu.allDateText
            wrap: false
        }
    }

    Row {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.margin
        spacing: Theme.gap

        PictureButton {
            text: Tr.text("menu_players")
            size: 80
            onClicked: controls.playersRequested()

            contentItem: Item {
                Icon { x: 6; y: 10; name: "girl"; size: 42 }
                Icon { x: 31; y: 27; name: "boy"; size: 42 }
            }
        }

        PictureButton {
            text: Tr.text("menu_adults")
            iconName: "gear"
            size: 80
            onClicked: controls.adultAreaRequested()
        }

        PictureButton {
            text: Tr.text("menu_quit")
            iconName: "door"
            size: 80
            onClicked: controls.menu.QuitGame()
        }
    }

    Row {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        spacing: Theme.gap

        PictureButton {
            id: announcementsButton

            text: Tr.text("menu_announcements")
            iconName: "megaphone"
            onClicked: controls.menu.AnnouncementClick()
        }

        PictureButton {
            text: Tr.text("menu_news")
            iconName: "newspaper"
            onClicked: controls.newsRequested()
        }
    }

    // A place whose quizzes could not open: the child is back where the tap was made, and told, below the
    // buttons along the top.
    Item {
        width: parent.width
        y: Theme.margin + 80 + Theme.depth

        Toast {
            objectName: "placeFailed"
            iconName: "warning"
            text: controls.menu.placeFailed ? Tr.text("menu_place_failed") : ""
        }
    }

    Row {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        spacing: Theme.gap

        PictureButton {
            id: avatarButton

            text: Tr.text("menu_avatar")
            iconName: "t-shirt"
            onClicked: controls.shopRequested()
        }

        PictureButton {
            id: favouritesButton

            text: Tr.text("menu_favourites")
            iconName: "star"
            color: Theme.violet
            onClicked: controls.menu.goToFavoris()
        }
    }
}
