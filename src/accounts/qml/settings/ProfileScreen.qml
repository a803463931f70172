import QtQuick
import Pavira.Accounts
import Pavira.Localisation
import Pavira.Ui

// The child's own page in the menu scene, open(): the picture, and the way to the settings.
Item {
    id: screen

    signal pictureChanged(string picture)
    signal playerEdited

    function open() {
        entry.stack.Open(page.fade);
    }

    anchors.fill: parent

    PanelEntry {
        id: entry

        panel: page.fade
    }

    PanelEntry {
        panel: photo.fade
    }

    ImageEditor {
        id: editor

        target: photo.frame
        panelEdit: photo.fade
        panelBase: page.fade
        onValidation: picture => {
            overview.display.SetProfilePicture(picture);
            screen.pictureChanged(picture);
        }
    }

    ImagePicker {
        id: picker

        imageEditor: editor
    }

    // Keeps the menu out of sight while one page fades into the other.
    Backdrop {
        visible: page.visible && photo.visible
    }

    FormPage {
        id: page

        objectName: "Profile"
        title: Tr.text("profile_title")
        onBackRequested: entry.stack.CloseIfTop(fade)

        ProfilePicture {
            id: overview

            anchors.horizontalCenter: parent.horizontalCenter
            width: 320
            height: width
        }

        Row {
            topPadding: Theme.gap
            spacing: Theme.margin

            Button {
                width: page.halfWidth
                large: true
                text: Tr.text("profile_photo")
                iconName: "camera"
                color: Theme.sun
                onClicked: picker.SelectImage()
            }

            Button {
                width: page.halfWidth
                large: true
                text: Tr.text("settings_title")
                iconName: "gear"
                onClicked: settings.open(false)
            }
        }
    }

    PhotoPage {
        id: photo

        editor: editor
    }

    ChildSettings {
        id: settings

        onClosed: screen.playerEdited()
    }
}
