import QtQuick
import Pavira.Localisation
import Pavira.Quiz
import Pavira.Ui

// Plays a quiz from its intro to its end screen. Its children are the kinds of question, each of which is also
// named in `questionTypes`. Between quizzes nothing of it shows, but it must stay visible itself.
Item {
    id: player

    default property alias kinds: kinds.data
    property alias questionTypes: controller.questionTypes
    readonly property alias controller: controller
    readonly property alias stateMachine: machine
    readonly property alias introState: intro
    readonly property alias introScreen: introScreen
    readonly property alias explanationScreen: explanationScreen
    property alias background: ground.source

    // The child has left the quiz, at its end or before.
    signal quizLeft

    function leave() {
        machine.Stop();
        controller.EndRound();
        quizLeft();
    }

    anchors.fill: parent

    QuizController { id: controller }
    QuizStateMachine { id: machine }

    Initialize_Quiz_State {
        id: intro

        nextState: question
        mediaRow: introScreen.mediaRow
    }

    Question_State {
        id: question

        objectName: "question"
        leaveState: input
    }

    Player_Input_State { id: input; leaveState: feedback }
    Feedback_State { id: feedback; leaveState: explanation }

    Explanation_State {
        id: explanation

        questionState: question
        endState: end
        mediaRow: explanationScreen.mediaRow
        characterController: explanationScreen.characterController
    }

    End_Quiz_State {
        id: end

        star: endScreen.star
        onFinished: player.leave()
    }

    Item {
        anchors.fill: parent
        visible: !machine.idle

        InputBlocker {}
        Backdrop { id: ground }
        IntroScreen { id: introScreen; intro: intro }
        ExplanationScreen { id: explanationScreen; explanation: explanation }
        EndScreen { id: endScreen; end: end; controller: controller }

        BackButton {
            onClicked: intro.current || end.current ? player.leave() : leaving.fade.Show(true)
        }
    }

    Item {
        id: kinds

        anchors.fill: parent
    }

    Dialog {
        id: leaving

        iconName: "door"
        title: Tr.text("quiz_leave_question")
        message: Tr.text("quiz_leave_note")
        buttons: [
            Button {
                large: true
                text: Tr.text("quiz_leave")
                color: Theme.paper
                onClicked: {
                    leaving.visible = false;
                    player.leave();
                }
            },
            Button {
                large: true
                text: Tr.text("quiz_stay")
                glyph: "play"
                color: Theme.green
                onClicked: leaving.fade.Show(false)

                BackButtonHelper {}
            }
        ]
    }
}
