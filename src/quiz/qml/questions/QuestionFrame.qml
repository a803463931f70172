import QtQuick
import Pavira.Localisation
import Pavira.Quiz
import Pavira.Ui

// The screen of one kind of question: first the statement, then the answer area, which holds the children.
Item {
    id: frame

    // Declare it here, in the frame itself, which is never hidden.
    property AQuestionHandler handler
    default property alias answerArea: area.data
    // Rows under the statement, for choices to make before the answer area opens. They are laid out in a column.
    property alias statementExtras: statement.extras
    // Controls at the foot of the answer step, before the countdown.
    property alias tools: tools.data
    // Lies over the whole screen, back button included: for a full-screen tool, or a notice.
    property alias overlay: overlay.data
    // Lies under the whole screen's controls: for a board that reaches the edges.
    property alias underlay: underlay.data
    property alias statementText: statement.text
    // Whether the answer step repeats the statement above the answer area.
    property bool statementRepeated: true
    // Whether the submit button shows, greyed, while it cannot be used.
    property bool submitAlwaysShown: false
    readonly property alias showAnswersButton: showAnswers
    // The statement as it is first read, and as it stays above the answers.
    readonly property alias statementSheet: sheet
    readonly property alias statementStrip: strip
    readonly property alias submitButton: submit

    anchors.fill: parent

    Binding {
        target: frame.handler
        property: "mediaRow"
        value: statement.mediaRow
    }

    Item {
        id: underlay

        anchors.fill: parent
        visible: frame.handler.questionShown
    }

    Item {
        anchors.fill: parent
        visible: frame.handler.questionShown

        QuestionHeader { handler: frame.handler }

        Item {
            anchors.fill: parent
            visible: !frame.handler.answerShown

            Sheet {
                id: sheet

                footRoom: timer.visible ? timer.height + Theme.margin : 0

                Presentation {
                    id: statement

                    text: frame.handler.questionText
                    soundUrl: frame.handler.questionAudio
                    iconName: soundUrl ? "ear" : "thinking-face"
                }
            }

            MainAction {
                id: showAnswers

                text: Tr.text("quiz_show_answers")
                color: Theme.violet
                onClicked: frame.handler.DisplayAnswer()
            }
        }

        Item {
            anchors.fill: parent
            visible: frame.handler.answerShown

            StatementStrip {
                id: strip

                objectName: "statementStrip"
                readonly property bool wanted: frame.statementRepeated && !empty

                anchors.horizontalCenter: parent.horizontalCenter
                y: sheet.y
                width: frame.handler.questionText ? Math.min(parent.width - 2 * Theme.margin, 1400) : implicitWidth
                height: wanted ? implicitHeight : 0
                visible: wanted
                handler: frame.handler
            }

            Item {
                id: area

                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: strip.bottom
                anchors.topMargin: strip.wanted ? Theme.margin : 0
                anchors.bottom: submit.top
                anchors.bottomMargin: Theme.smallGap
                width: parent.width - 2 * Theme.margin
            }

            Row {
                id: tools

                anchors.left: parent.left
                anchors.leftMargin: Theme.margin
                anchors.verticalCenter: submit.verticalCenter
                spacing: Theme.gap

                PictureButton {
                    visible: statement.hasMedia
                    text: Tr.text("quiz_show_statement")
                    iconName: "framed-picture"
                    onClicked: frame.handler.ShowStatement()
                }
            }

            SubmitButton {
                id: submit

                allowed: frame.handler.submitAllowed
                alwaysShown: frame.submitAlwaysShown
                onClicked: frame.handler.Submit()
            }

            InputBlocker {
                anchors.topMargin: strip.y
                visible: !frame.handler.acceptsInput
            }
        }

        Countdown {
            id: timer

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.margin + Theme.gap
            handler: frame.handler
        }
    }

    Item {
        id: overlay

        anchors.fill: parent
    }
}
