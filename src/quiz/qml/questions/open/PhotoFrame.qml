import QtQuick
import Pavira.Ui

// The attached picture, or a camera while there is none.
Rectangle {
    property alias photo: view.image

    radius: Theme.smallRadius
    color: Theme.mist

    Icon {
        anchors.centerIn: parent
        visible: view.empty
        name: "camera"
        size: parent.height / 2
        opacity: 0.45
    }

    ImageView {
        id: view

        anchors.fill: parent
        anchors.margins: Theme.smallGap
    }
}
