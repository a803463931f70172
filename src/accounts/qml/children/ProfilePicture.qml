import QtQuick
import Pavira.Accounts
import Pavira.Ui

// A child's picture in a circle: the selected child's, or with `automatic: false` the image string `picture`.
RoundedClip {
    property alias automatic: display.automatic
    property alias picture: display.picture
    readonly property alias display: display

    implicitWidth: Theme.pictureControl
    implicitHeight: Theme.pictureControl
    radius: width / 2

    ProfilePictureDisplay {
        id: display
    }

    ImageView {
        anchors.fill: parent
        image: display.sprite
        fillMode: ImageView.Crop
    }
}
