import QtQuick
import Pavira.Localisation
import Pavira.News
import Pavira.Ui

// What a banner announces: its picture, its name, its dates and a way to its page.
Dialog {
    id: details

    required property AInfoElementHandler handler

    title: handler.detailsTitle
    iconName: picture.empty ? handler.detailsIcon : ""
    cardWidth: 720

    // On the scene's stack, so that the back key closes it.
    PanelEntry {
        panel: details.fade
    }

    ImageView {
        id: picture

        anchors.horizontalCenter: parent.horizontalCenter
        visible: !empty
        width: details.contentWidth
        height: empty ? 0 : Math.min(320, width * implicitHeight / Math.max(1, implicitWidth))
        image: details.handler.detailsImage
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: details.handler.detailsDate
        height: 48
        spacing: Theme.smallGap

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "spiral-calendar"
            size: 40
        }

        Label {
            objectName: "detailsDate"
            width: Math.min(implicitWidth, details.contentWidth - 60)
            height: parent.height
            text: details.handler.detailsDate
            color: Theme.inkSoft
            wrap: false
        }
    }

    buttons: [
        Button {
            text: Tr.text("close")
            color: Theme.paper
            borderColor: Theme.line
            borderWidth: 3
            onClicked: details.handler.CloseDetails()

            BackButtonHelper {}
        },
        Button {
            visible: details.handler.detailsUrl
            text: Tr.text("banner_open_link")
            iconName: "globe-with-meridians"
            onClicked: details.handler.OpenUrl()
        }
    ]
}
