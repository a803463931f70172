import QtQuick
import Pavira.Localisation
import Pavira.Media
import Pavira.Personalisation
import Pavira.Quiz
import Pavira.Ui

Item {
    id: screen

    required property Explanation_State explanation
    readonly property alias mediaRow: carousel.row
    readonly property alias characterController: avatar.controller
    readonly property alias nextButton: next
    // The mark, right or wrong, with the points won, and the card that says why.
    readonly property alias result: result
    readonly property alias feedback: card

    objectName: "explanation"
    anchors.fill: parent
    visible: explanation.current

    Backdrop {
        visible: screen.explanation.good
        source: "qrc:/img/quiz/good.svg"
    }

    Backdrop {
        visible: screen.explanation.bad
        source: "qrc:/img/quiz/bad.svg"
    }

    Item {
        id: stage

        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 1500) - 2 * Theme.margin
        height: parent.height

        Avatar {
            id: avatar

            anchors.left: parent.left
            anchors.leftMargin: Theme.gap
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 60
            height: 480
        }

        Card {
            id: card

            readonly property bool mediumShown: carousel.row.mediumShown
            readonly property real room: parent.height - 2 * Theme.pictureControl - 2 * Theme.margin

            anchors.left: avatar.right
            anchors.right: parent.right
            anchors.margins: Theme.margin
            y: Theme.pictureControl + (room - height) / 2 + Theme.gap
            height: mediumShown || carousel.row.count > 1 ? room : Math.min(room, 340)
            visible: carousel.row.count > 0

            Label {
                id: words

                x: Theme.margin
                y: Theme.margin
                width: parent.width - 2 * Theme.margin
                height: card.mediumShown ? Math.min(implicitHeight, 120)
                                         : parent.height - 2 * y - (carousel.row.count > 1 ? Theme.childControl : 0)
                visible: text
                text: screen.explanation.feedbackDisplayText
                size: card.mediumShown ? Theme.headingSize : Theme.titleSize - 4
                bold: true
                horizontalAlignment: Text.AlignHCenter
            }

            MediaCarousel {
                id: carousel

                anchors.fill: parent
                anchors.margins: Theme.gap + Theme.smallGap
                anchors.topMargin: Theme.margin + (card.mediumShown && words.visible ? words.height + Theme.smallGap : 0)

                Icon {
                    anchors.centerIn: parent
                    visible: carousel.row.selected < 0
                    name: "backhand-index-pointing-down"
                    size: 180
                }
            }
        }

        Row {
            id: result

            anchors.horizontalCenter: card.horizontalCenter
            y: card.visible ? card.y - height - Theme.gap : (parent.height - height) / 2
            spacing: Theme.margin

            ResultMark {
                visible: screen.explanation.good || screen.explanation.bad
                good: screen.explanation.good
                size: Theme.childControl + Theme.smallGap
            }

            Pill {
                anchors.verticalCenter: parent.verticalCenter
                visible: text
                text: screen.explanation.winnedPoint
                size: Theme.headingSize + 4
                iconName: "coin"
                scale: visible ? 1 : 0

                Behavior on scale {
                    NumberAnimation { duration: Theme.slow; easing.type: Easing.OutBack }
                }
            }
        }

        SoundBarView {
            anchors.left: card.left
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.margin + Theme.smallGap
            visible: screen.explanation.soundUrl
            url: screen.explanation.soundUrl
            bar.videoHandler: carousel.videoHandler
        }
    }

    MainAction {
        id: next

        text: Tr.text("next")
        onClicked: screen.explanation.Next()
    }
}
