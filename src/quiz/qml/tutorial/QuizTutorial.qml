import QtQuick
import Pavira.Quiz
import Pavira.Shell

// The quiz tutorial at home. It joins the demo class with its code, opens its course and its quiz, shows how an
// answer is chosen and lets the child answer the first question. Each step waits for what it asks; the
// tutorial can be ended at any step, and replayed from the class list.
Item {
    id: root

    required property Lobby lobby
    required property QuizPlayer player
    required property ClassicQuestion classic
    readonly property alias tuto: tuto
    readonly property Tutorial tutorial: overlay.tutorial

    // Moves the tutorial on when the child taps the control of the step `step`.
    component Advance: Connections {
        required property Tutorial runner
        required property int step

        function onClicked() { runner.NextStep(); }

        enabled: runner.running && runner.currentIndex === step
    }

    anchors.fill: parent

    TutorialQuiz {
        id: tuto

        tutorial: root.tutorial
        quizGameManager: root.lobby.hub
        jointTutoClassInput: root.lobby.joinDialog.codeField
        classicQuestionAnswersContainer: root.classic.answersContainer
    }

    TutorialOverlay {
        id: overlay

        tutoID: "quiz_mode"
        // The card and the hand keep off the controls of the screen that shows: over the lists the join button
        // among them, over a question its way back and its top row.
        around: root.player.stateMachine.idle ? root.lobby : root.player
        steps: [
            TutorialStep {
                desc: "Open the join dialog"
                target: root.lobby.classPage.joinButton
                textPosition: TutorialStep.Top
            },
            TutorialStep {
                desc: "Type the demo code; the field moves it on"
                target: root.lobby.joinDialog.codeField
                textPosition: TutorialStep.Top
                delayBeforeShowing: 0.5
            },
            TutorialStep {
                desc: "Join; the dialog calls JoinTutoClass"
                target: root.lobby.joinDialog.joinButton
                textPosition: TutorialStep.Top
                delayBeforeShowing: 0.3
            },
            TutorialStep {
                desc: "The demo class tile, first of the list"
                target: root.lobby.classPage.leadTile
            },
            TutorialStep {
                desc: "The demo course tile"
                target: root.lobby.coursePage.leadTile
            },
            TutorialStep {
                desc: "The demo quiz tile"
                target: root.lobby.quizPage.leadTile
            },
            TutorialStep {
                desc: "Start the quiz"
                target: root.player.introScreen.startButton
                textPosition: TutorialStep.Top
            },
            TutorialStep {
                desc: "Open the answers"
                target: root.classic.showAnswersButton
                about: [root.classic.statementSheet]
                textPosition: TutorialStep.Top
                delayBeforeShowing: 0.5
            },
            TutorialStep {
                desc: "A tap on the first answer, to show how"
                target: tuto.selectedButton
                about: [root.classic.statementStrip, root.classic.answersContainer]
                delayBeforeShowing: 1.5
                duration: 4
                onAdditionalAction: {
                    tuto.InitListButtons();
                    tuto.SelectTutoAnswer(0);
                }
            },
            TutorialStep {
                desc: "The child's own choice; the demo's tap is undone first"
                about: [root.classic.statementStrip, root.classic.answersContainer]
                textPosition: TutorialStep.Top
                delayBeforeShowing: 0.3
                onAdditionalAction: tuto.UndoTutoAnswer()
            },
            TutorialStep {
                desc: "Submit"
                target: root.classic.submitButton
                textPosition: TutorialStep.Top
                delayBeforeShowing: 0.5
            },
            TutorialStep {
                desc: "The explanation's next button"
                target: root.player.explanationScreen.nextButton
                // Right or wrong, and why.
                about: [root.player.explanationScreen.result, root.player.explanationScreen.feedback]
                delayBeforeShowing: 0.5
            },
            TutorialStep {
                desc: "The rest of the quiz is the child's"
                textPosition: TutorialStep.Top
                duration: 5
            }
        ]
    }

    Advance { runner: root.tutorial; step: 0; target: root.lobby.classPage.joinButton }
    Advance { runner: root.tutorial; step: 6; target: root.player.introScreen.startButton }
    Advance { runner: root.tutorial; step: 7; target: root.classic.showAnswersButton }
    Advance { runner: root.tutorial; step: 11; target: root.player.explanationScreen.nextButton }

    Connections {
        target: root.classic.handler
        enabled: root.tutorial.running && root.tutorial.currentIndex === 9

        function onPanelsChanged() {
            if (root.classic.handler.submitAllowed)
                root.tutorial.NextStep();
        }
    }

    // After the submit, the marks show for a while before the explanation and its button.
    Connections {
        target: root.player.explanationScreen
        enabled: root.tutorial.running && root.tutorial.currentIndex === 10

        function onVisibleChanged() {
            if (root.player.explanationScreen.visible)
                root.tutorial.NextStep();
        }
    }

    Connections {
        target: root.lobby.hub

        function onHomeTutorialRequested() { root.tutorial.StartTutorial(); }
    }

    // A code dialog closed before the code was accepted: the tutorial starts again from the join button.
    Connections {
        target: root.lobby.joinDialog
        enabled: root.tutorial.running && !tuto.classTutoElement

        function onVisibleChanged() {
            if (!root.lobby.joinDialog.visible && root.tutorial.currentIndex > 0)
                root.tutorial.StartTutorialButton();
        }
    }
}
