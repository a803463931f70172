import QtQuick
import Pavira.Accounts
import Pavira.Localisation
import Pavira.Shell
import Pavira.Ui

// The adult's tutorials of the menu scene, on the first launch: one over the sign-up form and one over the
// first child's profile, each with a help button that plays it again. MenuTutorials builds them.
Item {
    id: tutorials

    required property AccountScreens accounts

    readonly property alias createAccount: createAccount.tutorial
    readonly property alias createPlayer: createPlayer.tutorial

    readonly property AccountPanel accountPanel: accounts.accountPanel as AccountPanel
    readonly property ChildListPanel childList: accounts.childList as ChildListPanel
    readonly property SignUpForm signUp: accountPanel?.signUp ?? null
    readonly property NewChildForm childForm: accounts.newChildForm as NewChildForm

    anchors.fill: parent

    TutorialWatch {
        parent: tutorials.accountPanel
        visible: tutorials.accountPanel?.signingUp ?? false
        tutorial: createAccount.tutorial
    }

    TutorialWatch {
        parent: tutorials.childList
        visible: tutorials.childList !== null // Out of a window, an item counts as shown.
        tutorial: createPlayer.tutorial
    }

    // The form's mistakes, which the checks below show by these marks.
    Item { id: emailWrong; visible: false }
    Item { id: passwordWrong; visible: false }
    Item { id: firstNameWrong; visible: false }

    MultipleRegexChecker {
        id: emailCheck

        regexCheckers: EmailChecker {
            inputfield: tutorials.signUp?.email ?? null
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
        around: tutorials.accountPanel
        hint: emailWrong.visible ? Tr.text("tuto_hint_email")
            : passwordWrong.visible ? Tr.text("tuto_hint_password") : ""
        steps: [
            TutorialStep {
                desc: "Welcome, at the sign-up tab"
                delayBeforeShowing: 0.5
                button: createAccount.nextButton
                target: tutorials.accountPanel?.tabs ?? null
                // The language can be changed before anything is written.
                about: tutorials.accountPanel ? [tutorials.accountPanel.languages] : []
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
        around: tutorials.childForm?.visible ? tutorials.childForm : tutorials.childList
        nextMovesOn: false
        // The notice under the list, while the form does not cover it.
        keepClear: tutorials.childForm?.visible || !tutorials.childList ? []
            : [tutorials.childList.mailNotice]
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
                target: tutorials.childList?.addTile ?? null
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
                about: tutorials.childForm ? [tutorials.childForm.genders] : []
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

    // The guides of the first launch play again from their forms, for an adult who ended them too soon.
    // The forms are built when they first open: these follow them there.
    Item {
        parent: tutorials.accountPanel
        width: parent?.width ?? 0
        height: parent?.height ?? 0
        visible: parent !== null

        PictureButton {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.margin
            size: 80
            visible: tutorials.accountPanel?.signingUp ?? false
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
}
