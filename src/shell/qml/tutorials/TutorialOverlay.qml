import QtQuick
import Pavira.Localisation
import Pavira.Shell
import Pavira.Ui

// A tutorial laid over a screen: the owl's text at the top or the bottom, a hand that points at the control
// the step speaks of, and the buttons to skip a step or end it all. Taps pass through to the screen.
Item {
    id: overlay

    property alias tutoID: tutorial.tutoID
    property alias translate: tutorial.translate
    property alias steps: tutorial.steps
    readonly property alias tutorial: tutorial
    // A step that moves on when the child is ready names this as its `button`.
    readonly property alias nextButton: next

    anchors.fill: parent
    z: 100

    Tutorial {
        id: tutorial

        panel: panel.fade
        pageCount: pager.pageCount
    }

    Item {
        id: panel

        readonly property FadeEffect fade: FadeEffect {}
        readonly property TutorialStep step: tutorial.currentTutorialStep
        readonly property Item target: step && tutorial.stepShown ? step.target : null
        property rect targetRect: Qt.rect(0, 0, 0, 0)
        readonly property int side: tutorial.TextSideFor(targetRect, Qt.size(width, height), textArea.height)
        readonly property var pointer: tutorial.PointerFor(targetRect, Qt.size(width, height),
            Qt.rect(textArea.x, textArea.y, textArea.width, textArea.height), hand.width)

        // The target may move with its screen; the hand's bounce looks again each time.
        function locate() {
            targetRect = target && target.visible
                ? target.mapToItem(panel, 0, 0, target.width, target.height) : Qt.rect(0, 0, 0, 0);
        }

        objectName: "tutorial"
        anchors.fill: parent
        visible: false
        onTargetChanged: locate()
        onWidthChanged: locate()
        onHeightChanged: locate()

        Card {
            id: textArea

            objectName: "tutorialText"
            x: (panel.width - width) / 2
            y: panel.side === TutorialStep.Top ? 80 : panel.height - 30 - height
            width: Math.min(panel.width - 2 * Theme.margin, 1120)
            height: 168
            color: Theme.paper
            border.color: Theme.violet
            border.width: 4
            visible: tutorial.textAreaShown
            scale: visible ? 1 : 0.8

            Behavior on scale {
                NumberAnimation { duration: Theme.normal; easing.type: Easing.OutBack }
            }

            Icon {
                id: owl

                anchors.left: parent.left
                anchors.leftMargin: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                name: "owl"
                size: 112
            }

            PictureButton {
                id: previous

                anchors.left: owl.right
                anchors.leftMargin: Theme.smallGap
                anchors.verticalCenter: parent.verticalCenter
                visible: tutorial.arrowsShown
                enabled: tutorial.page > 1
                size: 64
                glyph: "left"
                text: Tr.text("tuto_previous_page")
                onClicked: tutorial.TurnPageLeft()
            }

            Item {
                id: pager

                readonly property real lineHeight: Math.max(1, words.font.pixelSize * 1.25)
                readonly property real pageHeight: Math.max(lineHeight, Math.floor(height / lineHeight) * lineHeight)
                readonly property int pageCount: Math.max(1, Math.ceil((words.contentHeight - 1) / pageHeight))

                anchors.left: previous.visible ? previous.right : owl.right
                anchors.right: following.visible ? following.left : next.visible ? next.left : end.left
                anchors.margins: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                height: parent.height - 2 * Theme.gap
                clip: true
                Accessible.role: Accessible.StaticText
                Accessible.name: tutorial.text

                RTLChecker {
                    id: direction

                    text: tutorial.text
                }

                Text {
                    id: words

                    width: parent.width
                    y: (parent.height - Math.min(contentHeight, pager.pageHeight)) / 2
                        - (tutorial.page - 1) * pager.pageHeight
                    text: direction.displayText
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    lineHeightMode: Text.FixedHeight
                    lineHeight: pager.lineHeight
                    color: Theme.ink
                    font.family: direction.rightToLeft ? Theme.rtlFont : Theme.font
                    font.weight: direction.rightToLeft ? Font.Normal : Font.Medium
                    font.pixelSize: Theme.headingSize - 4
                    horizontalAlignment: direction.rightToLeft ? Text.AlignRight : Text.AlignLeft
                }

                WaitingDots {
                    anchors.centerIn: parent
                    visible: !tutorial.text
                    size: 20
                }
            }

            PictureButton {
                id: following

                anchors.right: next.visible ? next.left : end.left
                anchors.rightMargin: Theme.smallGap
                anchors.verticalCenter: parent.verticalCenter
                visible: tutorial.arrowsShown
                enabled: tutorial.page < tutorial.pageCount
                size: 64
                glyph: "right"
                text: Tr.text("tuto_next_page")
                onClicked: tutorial.TurnPageRight()
            }

            PictureButton {
                id: next

                anchors.right: end.left
                anchors.rightMargin: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                visible: enabled
                enabled: false
                glyph: "next"
                color: Theme.green
                text: Tr.text("tuto_next")
                onClicked: tutorial.NextStep()
            }

            Column {
                id: end

                anchors.right: parent.right
                anchors.rightMargin: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.smallGap

                Button {
                    objectName: "tutorialEnd"
                    anchors.right: parent.right
                    visible: tutorial.running
                    text: Tr.text("tuto_end")
                    glyph: "close"
                    onClicked: tutorial.EndTutorial()
                }

                Button {
                    objectName: "tutorialSkip"
                    anchors.right: parent.right
                    visible: tutorial.skipShown
                    text: Tr.text("tuto_skip")
                    glyph: "next"
                    color: Theme.paper
                    onClicked: tutorial.NextStep()
                }
            }
        }

        Item {
            id: hand

            objectName: "tutorialPointer"
            x: panel.pointer.x
            y: panel.pointer.y
            width: 96
            height: 96
            rotation: panel.pointer.rotation
            visible: panel.targetRect.width > 0

            Icon {
                id: finger

                anchors.horizontalCenter: parent.horizontalCenter
                name: "backhand-index-pointing-down"
                size: parent.width

                SequentialAnimation on y {
                    running: hand.visible
                    loops: Animation.Infinite

                    ScriptAction { script: panel.locate() }
                    NumberAnimation { from: -10; to: 6; duration: Theme.slow; easing.type: Easing.InOutQuad }
                    NumberAnimation { from: 6; to: -10; duration: Theme.slow; easing.type: Easing.InOutQuad }
                }
            }
        }
    }
}
