import QtQuick
import Pavira.Audio
import Pavira.Localisation
import Pavira.Quiz
import Pavira.Ui

// The place's classes, a class's courses and a course's quizzes. It hides while `player` plays one of them.
Item {
    id: lobby

    required property QuizPlayer player
    required property MusicManager music
    readonly property alias hub: hub
    readonly property alias joinDialog: joining
    readonly property alias classPage: classes
    readonly property alias coursePage: courses
    readonly property alias quizPage: quizzes
    property TutorialQuiz tuto: null

    anchors.fill: parent

    QuizGameManager {
        id: hub

        quizController: lobby.player.controller
        stateMachine: lobby.player.stateMachine
        introState: lobby.player.introState
        backgroundMusic: lobby.music
        loadingBar: loading.bar
        unlockQuiz: unlock
        onLoadFailed: failure.fade.Show(true)
    }

    Connections {
        target: lobby.player

        function onQuizLeft() { hub.QuitQuiz(); }
    }

    BackgroundManager { id: backgrounds }
    UnlockQuiz { id: unlock }

    Binding {
        target: lobby.player
        property: "background"
        value: backgrounds.quizBackground
    }

    Item {
        anchors.fill: parent
        visible: lobby.player.stateMachine.idle

        ClassPage {
            id: classes

            hub: hub
            tuto: lobby.tuto
            background: backgrounds.classeBackground
            loading: loading.visible
            onJoinRequested: joining.open()
        }

        CoursePage {
            id: courses

            hub: hub
            tuto: lobby.tuto
            background: backgrounds.courseBackground
            onLeaveRequested: leaving.fade.Show(true)
            onReportRequested: hub.ShowReportPanel(true)
            onTeacherPanelRequested: hub.ShowTeacherPanel()
        }

        QuizPage {
            id: quizzes

            hub: hub
            tuto: lobby.tuto
            background: backgrounds.quizBackground
            onReportRequested: hub.ShowReportPanel(false)
        }

        BackButton { onClicked: hub.Back() }

        Pill {
            objectName: "coins"
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            y: Theme.margin + (Theme.childControl - height) / 2
            text: hub.money
            size: Theme.bodySize + 4
            iconName: "coin"
        }

        JoinDialog { id: joining; hub: hub; tuto: lobby.tuto }
        UnlockDialog { unlock: unlock }

        Dialog {
            id: leaving

            iconName: "door"
            title: Tr.text("class_leave_question", [hub.selectedClassName])
            message: Tr.text("class_leave_note")
            buttons: [
                CancelButton { large: true; onClicked: leaving.fade.Show(false) },
                Button {
                    large: true
                    text: Tr.text("quiz_leave")
                    color: Theme.red
                    onClicked: {
                        leaving.visible = false;
                        hub.LeaveCurrentClass();
                    }
                }
            ]
        }

        Dialog {
            id: failure

            iconName: "satellite-antenna"
            title: Tr.text("quiz_load_failed")
            message: Tr.text("quiz_load_failed_note")
            buttons: Button {
                large: true
                text: Tr.text("ok")
                onClicked: failure.fade.Show(false)

                BackButtonHelper {}
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: loading.visible
        color: Theme.shadow

        InputBlocker {}
        BackKeyBlocker {}
    }

    LoadingBarView {
        id: loading

        objectName: "loadingBar"
        anchors.centerIn: parent
    }
}
