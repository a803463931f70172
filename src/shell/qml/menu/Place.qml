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
    // How far down its picture the building begins, below the sky around its roof.
    property real roofTop: 0
    // The building itself, for a hand to point at.
    readonly property alias building: building
    // What shows the world; the sign stays inside it while the building is partly in view.
    property Item view
    // Where the sign is drawn, if not over the building alone: above the avatar, which never hides its words.
    property Item signLayer
    // Where the avatar waits, from one end to the other in the world: the sign keeps clear of it, and folds its
    // words onto two lines when the room beside it is too narrow.
    property real clearLeft: 0
    property real clearRight: 0
    readonly property alias button: button
    // The menu rests. It says so before it stops the buttons.
    property bool resting: false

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

    Item {
        id: building

        objectName: `building:${place.name}`
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 360
        height: place.pictureHeight - 40 - place.roofTop
    }

    Card {
        id: sign

        readonly property int swing: 1200 + Math.abs(place.centre) % 7 * 90 // So that no two sway together.

        // Where the sign would stand, centred under its building, in the view's coordinates. It moves inwards
        // to stay whole, and less the further its building's centre lies outside the view.
        readonly property real worldX: place.parent?.x ?? 0
        readonly property real natural: worldX + place.x + (place.width - width) / 2
        readonly property real centreOutside: place.view
            ? Math.max(0, -(natural + width / 2), natural + width / 2 - place.view.width) : 0
        readonly property real reach: Math.max(0, place.width / 2 - centreOutside)
        // The room it may take: the view less its margins, and less the side where the avatar waits if that is
        // in view.
        readonly property bool avoiding: place.view !== null && place.clearRight > place.clearLeft
                                         && worldX + place.clearRight > 0 && worldX + place.clearLeft < place.view.width
        readonly property real low: Math.max(Theme.margin, avoiding && place.centre >= place.clearRight
                                                             ? worldX + place.clearRight + Theme.smallGap : 0)
        readonly property real high: place.view
            ? Math.min(place.view.width - Theme.margin, avoiding && place.centre <= place.clearLeft
                                                            ? worldX + place.clearLeft - Theme.smallGap : Infinity)
            : Infinity
        readonly property real oneLine: words.advanceWidth + 2 * Theme.margin
        readonly property bool folded: oneLine > high - low
        readonly property real shift: place.view
            ? Math.max(-reach, Math.min(reach, Math.min(Math.max(0, low - natural), high - width - natural)))
            : 0

        objectName: `sign:${place.name}`
        parent: place.signLayer ?? (place as Item)
        visible: place.visible
        x: (place.signLayer ? place.x : 0) + (place.width - width) / 2 + shift
        y: (place.signLayer ? place.y : 0) + place.height - height + (place.down ? Theme.depth : 0)
        width: folded ? Math.max(high - low, 2 * Theme.pictureControl) : oneLine
        height: folded ? 94 : 58
        color: place.color
        border.color: Theme.paper
        border.width: 4

        rotation: 2.5 * sway.value

        // It comes upright when the buttons stop, and soon when it is the menu's rest that stops them.
        Sway {
            id: sway

            swaying: button.animating
            resting: place.resting
            period: 2 * sign.swing
        }

        TextMetrics {
            id: words

            font: caption.font
            text: place.text
        }

        Label {
            id: caption

            anchors.fill: parent
            anchors.leftMargin: Theme.gap
            anchors.rightMargin: Theme.gap
            anchors.topMargin: Theme.smallGap
            anchors.bottomMargin: Theme.smallGap
            text: place.text
            size: Theme.bodySize + 2
            bold: true
            wrap: sign.folded
            maximumLineCount: 2
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textOn(place.color)
            Accessible.ignored: true
        }
    }
}
