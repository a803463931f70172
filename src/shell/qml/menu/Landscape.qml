pragma ComponentBehavior: Bound
import QtQuick
import Pavira.Localisation
import Pavira.Personalisation
import Pavira.Shell
import Pavira.Ui

// The menu's world, 800 high and centred on the house, as its camera sees it.
Item {
    id: landscape

    required property MainMenu menu
    readonly property alias camera: camera
    readonly property CharacterController avatar: walker.controller
    readonly property list<Place> places: [school, home, youthMovement, synagogue, house]
    readonly property list<MenuQuizButton> buttons: [
        school.button, home.button, youthMovement.button, synagogue.button, house.button
    ]
    readonly property real halfWidth: 1480
    property real zoom: menu.travelling ? 1.22 : 1
    // What moves only to look alive stands still meanwhile: the sky, and the avatar at the end of its breath.
    // The signs follow the buttons' own `animating`.
    property bool resting: false
    // Set the first time the landscape shows, and its pictures are drawn only then: until a child is chosen
    // it waits hidden, and they would hold some 10 MB for nothing.
    property bool shown: false

    signal avatarClicked

    objectName: "landscape"
    Component.onCompleted: shown = visible
    onVisibleChanged: if (visible) shown = true
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    transform: Scale {
        origin.x: Math.max(0, Math.min(world.x + walker.x, landscape.width))
        origin.y: landscape.height - 40
        xScale: landscape.zoom
        yScale: landscape.zoom
    }

    // The view closes in on the avatar while it travels.
    Behavior on zoom {
        enabled: landscape.zoom === 1

        NumberAnimation { duration: 6500; easing.type: Easing.InOutSine }
    }

    MenuCameraController {
        id: camera

        enabled: false
        outerLeft: leftEdge
        outerRight: rightEdge
        hitZone: landscape
        speed: 380
    }

    CameraDrag {
        camera: landscape.camera
    }

    Sky {
        id: sky

        anchors.fill: parent
        sunny: landscape.menu.godApproves
        shown: landscape.shown
        resting: landscape.resting
        cameraX: camera.position.x
    }

    ParallaxLayer {
        y: world.y + 520
        height: 280
        source: landscape.shown ? "qrc:/img/menu/ground.svg" : ""
        depth: 1
        cameraX: camera.position.x
    }

    Item {
        id: world

        x: landscape.width / 2 - camera.position.x
        y: landscape.height - 800 - camera.position.y

        Item { id: leftEdge; x: -landscape.halfWidth - width; width: 4000; height: 800 }
        Item { id: rightEdge; x: landscape.halfWidth; width: 4000; height: 800 }

        Repeater {
            model: [-1660, -1500, -900, 1520]

            Picture {
                required property real modelData

                x: modelData
                y: 330
                width: 180
                height: 250
                source: landscape.shown ? "qrc:/img/menu/tree.svg" : ""
            }
        }

        Picture {
            x: 1310
            y: 310
            width: 220
            height: 280
            source: landscape.shown ? "qrc:/img/menu/palm.svg" : ""
        }

        Place {
            id: school

            shown: landscape.shown
            resting: landscape.menu.resting
            name: "school"
            roofTop: 60
            movement: "walkToSchool"
            view: landscape
            signLayer: signs
            clearLeft: walker.homeX + avatarButton.x
            clearRight: walker.homeX + avatarButton.x + avatarButton.width
            centre: -1100
            color: Theme.red
            onClicked: landscape.menu.MenuQuizButtonClick(0)
            onChosen: landscape.menu.QuizButtonClick(0)
        }

        Place {
            id: home

            shown: landscape.shown
            resting: landscape.menu.resting
            name: "home"
            roofTop: 120
            movement: "walkToHome"
            view: landscape
            signLayer: signs
            clearLeft: walker.homeX + avatarButton.x
            clearRight: walker.homeX + avatarButton.x + avatarButton.width
            centre: -545
            color: Theme.pink
            onClicked: landscape.menu.MenuQuizButtonClick(1)
            onChosen: landscape.menu.QuizButtonClick(1)
        }

        Place {
            id: youthMovement

            shown: landscape.shown
            resting: landscape.menu.resting
            name: "youthMovement"
            roofTop: 100
            movement: "walkToYouthMovement"
            view: landscape
            signLayer: signs
            clearLeft: walker.homeX + avatarButton.x
            clearRight: walker.homeX + avatarButton.x + avatarButton.width
            centre: 560
            color: Theme.orange
            onClicked: landscape.menu.MenuQuizButtonClick(2)
            onChosen: landscape.menu.QuizButtonClick(2)
        }

        Place {
            id: synagogue

            shown: landscape.shown
            resting: landscape.menu.resting
            name: "synagogue"
            roofTop: 80
            movement: "walkToSynagogue"
            view: landscape
            signLayer: signs
            clearLeft: walker.homeX + avatarButton.x
            clearRight: walker.homeX + avatarButton.x + avatarButton.width
            centre: 1105
            color: Theme.blue
            onClicked: landscape.menu.MenuQuizButtonClick(3)
            onChosen: landscape.menu.QuizButtonClick(3)
        }

        Place {
            id: house

            shown: landscape.shown
            resting: landscape.menu.resting
            name: "house"
            picture: "treehouse"
            pictureHeight: 540
            roofTop: 20
            movement: "walkToHouse"
            view: landscape
            signLayer: signs
            clearLeft: walker.homeX + avatarButton.x
            clearRight: walker.homeX + avatarButton.x + avatarButton.width
            centre: 0
            color: Theme.violet
            onClicked: landscape.menu.MenuQuizButtonClick(4)
            onChosen: {
                camera.SetCameraPosX(centre);
                landscape.menu.CameraSwitchDelayed();
            }
        }

        Walker {
            id: walker

            y: 752
            homeX: 240
            resting: landscape.resting
            places: landscape.places // qmllint disable type

            Pressable {
                id: avatarButton

                objectName: "avatar"
                text: Tr.text("menu_avatar")
                x: -70
                y: -280
                width: 140
                height: 280
                onClicked: landscape.avatarClicked()
            }
        }

        Item {
            id: signs
        }
    }

    ParallaxLayer {
        y: world.y + 712
        height: 110
        source: landscape.shown ? "qrc:/img/menu/foreground.svg" : ""
        depth: 1.3
        cameraX: camera.position.x
    }
}
