import QtQuick
import Pavira.Accounts
import Pavira.Localisation
import Pavira.Shell
import Pavira.Ui

// The child's tutorials of the menu scene, once per child: one when the main menu first shows and one when the
// house first opens, each with a help button that plays it again; and, in the adult's area, the row that plays
// them all again. Built with the child's side of the scene.
Item {
    id: tutorials

    required property AccountScreens accounts
    required property MainMenuScreen menu

    readonly property alias mainMenu: mainMenu.tutorial
    readonly property alias house: house.tutorial

    readonly property Item houseScreen: menu.house

    anchors.fill: parent
    z: 100

    TutorialWatch {
        parent: tutorials.menu.controls
        ready: !tutorials.menu.greeting
        tutorial: mainMenu.tutorial
    }

    TutorialWatch {
        parent: tutorials.houseScreen
        tutorial: house.tutorial
    }

    TutorialOverlay {
        id: mainMenu

        tutoID: "main_menu"
        // The card and the hand keep off the menu's own buttons, those of its top row among them.
        around: tutorials.menu.controls
        held: tutorials.menu.greeting
        resting: tutorials.menu.resting
        steps: [
            TutorialStep {
                desc: "Hello, and the places"
                delayBeforeShowing: 2
                button: mainMenu.nextButton
                target: tutorials.menu.landscape.places[1].building
                // Any of them is for the child to touch.
                about: Array.from(tutorials.menu.landscape.places, place => place.building)
            },
            TutorialStep {
                desc: "The house"
                delayBeforeShowing: 0.3
                button: mainMenu.nextButton
                target: tutorials.menu.landscape.places[4].building
            },
            TutorialStep {
                desc: "Dressing up"
                delayBeforeShowing: 0.3
                button: mainMenu.nextButton
                textPosition: TutorialStep.Top
                target: tutorials.menu.controls.avatarButton
            },
            TutorialStep {
                desc: "Favourites"
                delayBeforeShowing: 0.3
                button: mainMenu.nextButton
                textPosition: TutorialStep.Top
                target: tutorials.menu.controls.favouritesButton
            },
            TutorialStep {
                desc: "Announcements"
                delayBeforeShowing: 0.3
                button: mainMenu.nextButton
                textPosition: TutorialStep.Top
                target: tutorials.menu.controls.announcementsButton
            },
            TutorialStep {
                desc: "The help button that replays this"
                delayBeforeShowing: 0.3
                button: mainMenu.nextButton
                target: menuHelp
            }
        ]
    }

    TutorialOverlay {
        id: house

        tutoID: "house"
        around: tutorials.houseScreen
        steps: [
            TutorialStep {
                desc: "The doors"
                delayBeforeShowing: 1.2
                button: house.nextButton
                target: tutorials.menu.house.doors
            },
            TutorialStep {
                desc: "The tray of furniture"
                delayBeforeShowing: 0.3
                button: house.nextButton
                textPosition: TutorialStep.Top
                target: tutorials.menu.house.tray
            },
            TutorialStep {
                desc: "Coins"
                delayBeforeShowing: 0.3
                button: house.nextButton
                target: tutorials.menu.house.coins
                // The furniture and what each costs.
                about: [tutorials.menu.house.tray]
            },
            TutorialStep {
                desc: "The way out"
                delayBeforeShowing: 0.3
                button: house.nextButton
                target: houseHelp
            }
        ]
    }

    PictureButton {
        id: menuHelp

        parent: tutorials.menu.controls
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: Theme.margin + 80 + Theme.depth + Theme.gap
        anchors.rightMargin: Theme.margin
        size: 80
        iconName: "red-question-mark"
        text: Tr.text("tuto_help")
        enabled: !mainMenu.tutorial.running
        onClicked: mainMenu.tutorial.StartTutorialButton()
    }

    PictureButton {
        id: houseHelp

        parent: tutorials.houseScreen
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: Theme.margin + tutorials.menu.house.coins.height + Theme.gap
        anchors.rightMargin: Theme.margin
        size: 80
        iconName: "red-question-mark"
        text: Tr.text("tuto_help")
        enabled: !house.tutorial.running
        onClicked: house.tutorial.StartTutorialButton()
    }

    // For the adult: every guide plays again for the child who plays now.
    SettingRow {
        id: replayAll

        property bool done: false

        // The adult's area is built when it first opens.
        parent: (tutorials.accounts.adultArea as AdultArea)?.extraRows ?? null
        width: parent?.width ?? 0
        visible: tutorials.menu.menu.playerNameText !== ""
        iconName: "owl"
        text: Tr.text("tuto_clear_hint", [tutorials.menu.menu.playerNameText])

        Button {
            objectName: "tutorialsClear"
            width: 300
            enabled: !replayAll.done
            text: replayAll.done ? Tr.text("tuto_cleared") : Tr.text("tuto_clear")
            onClicked: {
                mainMenu.tutorial.ClearTutorial();
                replayAll.done = true;
            }
        }

        Connections {
            target: tutorials.accounts.adultArea as AdultArea

            function onShownChanged() {
                replayAll.done = false;
            }
        }
    }
}
