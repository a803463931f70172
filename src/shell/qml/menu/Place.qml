import QtQuick
import Pavira.Audio
import Pavira.Localisation
import Pavira.Shell
import Pavira.Ui

// A building of the landscape with its sign, centred on `centre`.
Pressable {
    id: place

    required property string name
    required property string movement
    required property real centre
    required property color color
    required property bool shown
    property string picture: name
    property real pictureHeight: 480
    readonly property alias button: button

    signal chosen

    objectName: `place:${name}`
    text: Tr.text(`menu_${name}`)
    x: centre - width / 2
    y: 680 - height
    width: 480
    height: pictureHeight + 10

    MenuQuizButton {
        id: button

        name: place.name
        characterMovement: place.movement
        focusPos: place.centre
        audio: arrival
        onClickedEvent: place.chosen()
    }

    EffectSource {
        id: arrival

        resource: "sounds/right"
    }

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -40
        width: 540
        height: place.pictureHeight
        source: place.shown ? `qrc:/img/menu/${place.picture}.svg` : ""
        scale: place.down ? 0.97 : 1
        transformOrigin: Item.Bottom
    }

    Card {
        id: sign

        readonly property int swing: 1200 + Math.abs(place.centre) % 7 * 90 // So that no two sway together.

        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height + (place.down ? Theme.depth : 0)
        width: caption.width + 2 * Theme.margin
        height: 58
        color: place.color
        border.color: Theme.paper
        border.width: 4

        SequentialAnimation on rotation {
            running: button.animating && place.visible
            loops: Animation.Infinite
            onStopped: sign.rotation = 0

            NumberAnimation { to: -2.5; duration: sign.swing; easing.type: Easing.InOutSine }
            NumberAnimation { to: 2.5; duration: sign.swing; easing.type: Easing.InOutSine }
        }

        Label {
            id: caption

            anchors.centerIn: parent
            text: place.text
            size: Theme.bodySize + 2
            bold: true
            wrap: false
            color: Theme.textOn(place.color)
            Accessible.ignored: true
        }
    }
}
