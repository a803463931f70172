import QtQuick
import Pavira.Accounts
import Pavira.Localisation
import Pavira.Shell
import Pavira.Ui

// The tutorials of the menu scene. On the first launch, one over the sign-up form and one over the first
// child's profile, for the adult; then, once per child, one when the main menu first shows and one when the
// house first opens, each with a help button that plays it again.
Item {
    id: tutorials

    required property AccountScreens accounts
    required property MainMenuScreen menu

    readonly property alias createAccount: createAccount.tutorial
    readonly property alias createPlayer: createPlayer.tutorial
    readonly property alias mainMenu: mainMenu.tutorial
    readonly property alias house: house.tutorial

    readonly property SignUpForm signUp: accounts.accountPanel?.signUp ?? null
    readonly property NewChildForm childForm: accounts.newChildForm
    readonly property Item houseScreen: menu.house

    anchors.fill: parent
    z: 100

    // A tutorial starts when the screen that it explains shows and is `ready`, and stops when that screen goes,
    // to start again the next time.
    component Watch: Item {
        id: watch

        required property Tutorial tutorial
        property bool ready: true

        onVisibleChanged: if (!visible) tutorial.StopTutorial()

        Item {
            visible: watch.ready

            CheckTutorialAutoLaunch {
                tutorial: watch.tutorial
            }
        }
    }

    Watch {
        parent: tutorials.accounts.accountPanel
        visible: tutorials.accounts.accountPanel?.signingUp ?? false
        tutorial: createAccount.tutorial
    }

    Watch {
        parent: tutorials.accounts.childList
        visible: tutorials.accounts.childList !== null // Out of a window, an item counts as shown.
        tutorial: createPlayer.tutorial
    }

    Watch {
        parent: tutorials.menu.controls
        ready: !tutorials.menu.greeting
        tutorial: mainMenu.tutorial
    }

    Watch {
        parent: tutorials.houseScreen
        tutorial: house.tutorial
    }

    // The form's mistakes, which the checks below show by these marks.
    Item { id: emailWrong; visible: false }
    Item { id: passwordWrong; visible: false }
    Item { id: firstNameWrong; visible: false }

    MultipleRegexChecker {
        id: emailCheck

        regexCheckers: RegexChecker {
            inputfield: tutorials.signUp?.email ?? null
            regex: "^[\\w\\-.+]+@[\\w\\-]+(\\.[\\w\\-]+)+$"
            onRegexMatch: emailWrong.visible = false
            onRegexUnmatch: emailWrong.visible = true
        }
    }

    MultipleRegexChecker {
        id: passwordCheck

        regexCheckers: RegexChecker {
            inputfield: tutorials.signUp?.password ?? null
            regex: "^.{6,}$"
            onRegexMatch: passwordWrong.visible = false
            onRegexUnmatch: passwordWrong.visible = true
        }
    }

    MultipleRegexChecker {
        id: firstNameCheck

        regexCheckers: RegexChecker {
            inputfield: tutorials.childForm?.firstName ?? null
            onRegexMatch: firstNameWrong.visible = false
            onRegexUnmatch: firstNameWrong.visible = true
        }
    }

    RegexTutorial {
        id: emailStep

        currentTutorial: createAccount.tutorial
        regex: emailCheck
        errorPanels: [emailWrong]
    }

    RegexTutorial {
        id: passwordStep

        currentTutorial: createAccount.tutorial
        regex: passwordCheck
        errorPanels: [passwordWrong]
    }

    RegexTutorial {
        id: firstNameStep

        currentTutorial: createPlayer.tutorial
        regex: firstNameCheck
        errorPanels: [firstNameWrong]
    }

    // Leaving a field moves on once what it holds is right. The form comes later than these are made.
    Connections {
        target: tutorials.signUp?.email ?? null

        function onActiveFocusChanged() {
            if (!tutorials.signUp.email.activeFocus && createAccount.tutorial.currentIndex === 1)
                emailStep.checkErrorPanelsRepeat();
        }
    }

    Connections {
        target: tutorials.signUp?.password ?? null

        function onActiveFocusChanged() {
            if (!tutorials.signUp.password.activeFocus && createAccount.tutorial.currentIndex === 2)
                passwordStep.checkErrorPanelsRepeat();
        }
    }

    TutorialOverlay {
        id: createAccount

        tutoID: "create_account"
        around: tutorials.accounts.accountPanel
        hint: emailWrong.visible ? Tr.text("tuto_hint_email")
            : passwordWrong.visible ? Tr.text("tuto_hint_password") : ""
        steps: [
            TutorialStep {
                desc: "Welcome, at the sign-up tab"
                delayBeforeShowing: 0.5
                button: createAccount.nextButton
                target: tutorials.accounts.accountPanel?.tabs ?? null
            },
            TutorialStep {
                desc: "E-mail, on until it is left with an address in it"
                target: tutorials.signUp?.email ?? null
                delayBeforeShowing: 0.3
                onAdditionalAction: tutorials.signUp?.email.forceActiveFocus()
            },
            TutorialStep {
                desc: "Password, on until it is left with six letters or more"
                target: tutorials.signUp?.password ?? null
                delayBeforeShowing: 0.3
            },
            TutorialStep {
                desc: "Confirmation, on once it matches"
                target: tutorials.signUp?.confirmation ?? null
                delayBeforeShowing: 0.3
            },
            TutorialStep {
                desc: "The three toggles, on once consent is given"
                target: tutorials.signUp?.teacher.parent ?? null
                delayBeforeShowing: 0.3
            },
            TutorialStep {
                desc: "Sign-up button; the form going away ends it"
                target: tutorials.signUp?.submit ?? null
                delayBeforeShowing: 0.3
            }
        ]
    }

    Connections {
        target: tutorials.signUp?.confirmation ?? null

        function onTextChanged() {
            const form = tutorials.signUp;
            if (createAccount.tutorial.currentIndex === 3 && form.confirmation.text === form.password.text)
                createAccount.tutorial.NextStep();
        }
    }

    Connections {
        target: tutorials.accounts.controller

        function onStatusChanged() {
            if (createAccount.tutorial.currentIndex === 4 && tutorials.accounts.controller.canSignUp)
                createAccount.tutorial.NextStep();
        }
    }

    TutorialOverlay {
        id: createPlayer

        tutoID: "create_player"
        around: tutorials.childForm?.visible ? tutorials.childForm : tutorials.accounts.childList
        nextMovesOn: false
        // The notice under the list, while the form does not cover it.
        keepClear: tutorials.childForm?.visible || !tutorials.accounts.childList ? []
            : [tutorials.accounts.childList.mailNotice]
        hint: firstNameWrong.visible ? Tr.text("tuto_hint_first_name") : ""
        onNextClicked: {
            if (tutorial.currentIndex === 1)
                firstNameStep.checkErrorPanelsRepeat();
            else
                tutorial.NextStep();
        }
        steps: [
            TutorialStep {
                desc: "The tile that adds a child; on once the form opens"
                target: tutorials.accounts.childList?.addTile ?? null
            },
            TutorialStep {
                desc: "First name, then the next button, which checks it"
                button: createPlayer.nextButton
                target: tutorials.childForm?.firstName ?? null
                delayBeforeShowing: 0.6
                onAdditionalAction: tutorials.childForm?.firstName.forceActiveFocus()
            },
            TutorialStep {
                desc: "Birthday and picture"
                button: createPlayer.nextButton
                target: tutorials.childForm?.datePicker ?? null
                delayBeforeShowing: 0.3
            },
            TutorialStep {
                desc: "The create button; the form closing ends it"
                textPosition: TutorialStep.Top
                target: tutorials.childForm?.createButton ?? null
                delayBeforeShowing: 0.3
            }
        ]
    }

    Connections {
        target: tutorials.childForm

        function onVisibleChanged() {
            const tutorial = createPlayer.tutorial;
            if (tutorials.childForm.visible && tutorial.currentIndex === 0)
                tutorial.NextStep();
            else if (!tutorials.childForm.visible && tutorial.running && tutorial.currentIndex > 0) {
                // Closed without a child: back to the tile that adds one.
                tutorial.StopTutorial();
                tutorial.StartTutorial();
            }
        }
    }

    // Only a child made ends the first-launch guide for good; a form closed without one leaves it to run again.
    Connections {
        target: tutorials.childForm?.creator ?? null

        function onCreated() {
            if (createPlayer.tutorial.running)
                createPlayer.tutorial.EndTutorial();
        }
    }

    TutorialOverlay {
        id: mainMenu

        tutoID: "main_menu"
        held: tutorials.menu.greeting
        steps: [
            TutorialStep {
                desc: "Hello, and the places"
                delayBeforeShowing: 2
                button: mainMenu.nextButton
                target: tutorials.menu.landscape.places[1]
            },
            TutorialStep {
                desc: "The house"
                delayBeforeShowing: 0.3
                button: mainMenu.nextButton
                target: tutorials.menu.landscape.places[4]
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

    // The guides of the first launch play again from their forms, for an adult who ended them too soon.
    // The forms are built when they first open: these follow them there.
    Item {
        parent: tutorials.accounts.accountPanel
        width: parent?.width ?? 0
        height: parent?.height ?? 0
        visible: parent !== null

        PictureButton {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.margin
            size: 80
            visible: tutorials.accounts.accountPanel?.signingUp ?? false
            iconName: "red-question-mark"
            text: Tr.text("tuto_help")
            enabled: !createAccount.tutorial.running
            onClicked: createAccount.tutorial.StartTutorialButton()
        }
    }

    Item {
        parent: tutorials.childForm
        width: parent?.width ?? 0
        height: parent?.height ?? 0
        visible: parent !== null

        PictureButton {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.margin
            size: 80
            iconName: "red-question-mark"
            text: Tr.text("tuto_help")
            enabled: !createPlayer.tutorial.running
            onClicked: {
                // The form is open already: straight to its first field.
                createPlayer.tutorial.StartTutorialButton();
                createPlayer.tutorial.NextStep();
            }
        }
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
        parent: tutorials.accounts.adultArea?.extraRows ?? null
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
            target: tutorials.accounts.adultArea

            function onShownChanged() {
                replayAll.done = false;
            }
        }
    }
}
