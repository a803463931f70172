import QtQuick
import QtQuick.Window
import Pavira.Audio
import Pavira.Localisation
import Pavira.Shell
import Pavira.Ui

// A tutorial laid over a screen: the owl's text at the top or the bottom, a hand that points at the control
// the step speaks of, and the buttons to skip a step or end it all. Taps pass through to the screen. The owl also
// says each step aloud, where a clip says it in the language of the moment.
Item {
    id: overlay

    property alias tutoID: tutorial.tutoID
    property alias translate: tutorial.translate
    property alias steps: tutorial.steps
    readonly property alias tutorial: tutorial
    // A step that moves on when the child is ready names this as its `button`.
    readonly property alias nextButton: next
    // Off: the next button only says that it was pressed, and the scene decides, after a check for example.
    property bool nextMovesOn: true
    // Shown in the card, below its text: a word about what went wrong.
    property string hint

    // What the text keeps off when it can, beside the control that the step speaks of: a notice, say.
    property list<Item> keepClear
    // The screen the child sees under the tutorial, a form for example: its other controls and texts, the text
    // and the hand keep off where there is room, also in a step that points at nothing.
    property Item around

    // While something more pressing covers the screen, a greeting for example, the tutorial keeps out of sight.
    property bool held: false
    // The screen under it has been left alone a while: the hand comes to a stop until the next touch.
    property bool resting: false

    signal nextClicked

    anchors.fill: parent
    z: 100
    opacity: held ? 0 : 1
    enabled: !held

    Tutorial {
        id: tutorial

        panel: panel.fade
        pageCount: pager.pageCount
        voice: voice
        bubble: bubble
    }

    VoiceSource {
        id: voice

        objectName: "tutorialVoice"
        mixer: Sounds.tutorialMixer
    }

    Item {
        id: panel

        readonly property FadeEffect fade: FadeEffect {}
        readonly property TutorialStep step: tutorial.currentTutorialStep
        readonly property Item target: step && tutorial.stepShown ? step.target : null
        property rect targetRect: Qt.rect(0, 0, 0, 0)
        property var keptRects: []
        property string keptKey
        property var contentRects: []
        property string contentKey
        property var controlRects: []
        property string controlsKey
        readonly property real lineHeight: (Theme.bodySize + 2) * 1.25
        readonly property real pagesHeight: Theme.childControl + Theme.depth
        // A hint has a row of its own at the card's foot, below the text.
        readonly property real hintHeight: 52
        readonly property real hintRoom: overlay.hint && tutorial.stepShown ? hintHeight + Theme.smallGap : 0
        // Across the top or the bottom: the owl, three lines and the next button in a row. Whether the text
        // turns pages there is measured apart from the card, which may stand in a column at the moment.
        readonly property real acrossWidth: 800
        readonly property size across: acrossSize(acrossWidth, acrossWords.lineCount)
        // The same, narrower, to pass between what the card keeps clear of.
        readonly property real narrowWidth: 560
        readonly property size narrow: acrossSize(narrowWidth, narrowWords.lineCount)
        // In a column beside a form, where a wide screen leaves room at its sides: the owl and the next button
        // above at most seven lines, as tall as the text there, which is measured apart from the card too.
        readonly property real columnWidth: 300
        readonly property int columnLines: Math.max(1, Math.round(columnWords.contentHeight / lineHeight))
        readonly property size column: Qt.size(columnWidth, 3 * Theme.gap + 96 + Math.min(7, columnLines) * lineHeight
            + (columnLines > 7 ? Theme.smallGap + pagesHeight + Theme.gap : 0) + hintRoom)
        readonly property var place: tutorial.TextPlaceFor(targetRect, Qt.size(width, height), across, narrow, column,
            tutorial.textPosition, keptRects, contentRects, controlRects, LayoutMirroring.enabled, Theme.childControl,
            Theme.smallGap)
        readonly property int side: place.side
        readonly property bool beside: place.beside
        readonly property var pointer: tutorial.PointerFor(targetRect, Qt.size(width, height),
            Qt.rect(textArea.x, textArea.y, textArea.width, textArea.height), hand.width, contentRects, controlRects)

        function acrossSize(width: real, lines: int): size {
            return Qt.size(width, lines > 3
                ? (150 + 3 * lineHeight) / 2 + Theme.smallGap + pagesHeight + Theme.gap + hintRoom : 150 + hintRoom);
        }

        function keyOf(rects) {
            return rects.map(rect => [rect.x, rect.y, rect.width, rect.height].join(",")).join(";");
        }

        // The target may move with its screen, or with a change of size or language: it is found each frame.
        function locate() {
            targetRect = target && target.visible
                ? target.mapToItem(panel, 0, 0, target.width, target.height) : Qt.rect(0, 0, 0, 0);
            const kept = tutorial.KeptClear(Array.from(overlay.keepClear), panel);
            const content = tutorial.stepShown ? tutorial.ContentRects(panel) : [];
            const controls = tutorial.stepShown
                ? tutorial.ControlsIn(overlay.around, target && target.visible ? target : null, panel) : [];
            // Set only on a change, which would otherwise lay the text out again each frame.
            const key = keyOf(kept);
            if (key !== keptKey) {
                keptKey = key;
                keptRects = kept;
            }
            const contentAt = keyOf(content);
            if (contentAt !== contentKey) {
                contentKey = contentAt;
                contentRects = content;
            }
            const controlsAt = keyOf(controls);
            if (controlsAt !== controlsKey) {
                controlsKey = controlsAt;
                controlRects = controls;
            }
        }

        objectName: "tutorial"
        anchors.fill: parent
        visible: false
        onTargetChanged: locate()

        Connections {
            target: tutorial

            function onStepShownChanged() {
                panel.locate();
            }
        }

        Connections {
            target: panel.Window.window
            // Also for a step without a target, what it speaks of may move.
            enabled: tutorial.stepShown

            function onAfterAnimating() {
                panel.locate();
            }
        }

        // It keeps off the screen's own buttons, those of its top row among them, where there is room.
        Card {
            id: textArea

            objectName: "tutorialText"
            x: panel.place.left
            y: panel.place.top
            width: panel.beside ? panel.column.width : panel.place.narrow ? panel.narrow.width : panel.across.width
            // Taller while the pages turn, so that the arrows sit below the text and keep off it.
            // In a column, as tall as its text.
            height: panel.hintRoom + (tutorial.arrowsShown ? pages.y + pages.height + Theme.gap
                : panel.beside ? pager.y + Math.min(pager.height, words.contentHeight) + Theme.gap : 150)
            color: Theme.paper
            border.color: Theme.violet
            border.width: 4
            visible: tutorial.textAreaShown
            // Nothing to tap while it is still too small to see.
            enabled: scale > 0.01
            // The top right corner stays free for the end button. (This Qt's qmllint takes the anchors of an
            // AnchorChanges for scripts, hence the comments below.)
            states: State {
                when: panel.beside

                AnchorChanges {
                    target: owl
                    anchors.verticalCenter: undefined
                    anchors.top: textArea.top // qmllint disable type
                }
                PropertyChanges {
                    target: owl
                    anchors.topMargin: Theme.gap
                }
                AnchorChanges {
                    target: next
                    anchors.right: undefined
                    anchors.left: owl.right // qmllint disable type
                    anchors.verticalCenter: owl.verticalCenter // qmllint disable type
                }
                PropertyChanges {
                    target: next
                    anchors.leftMargin: Theme.gap
                }
                AnchorChanges {
                    target: pager
                    anchors.left: textArea.left // qmllint disable type
                    anchors.right: textArea.right // qmllint disable type
                    anchors.top: owl.bottom // qmllint disable type
                }
                PropertyChanges {
                    target: pager
                    anchors.topMargin: Theme.gap
                    height: 7 * pager.lineHeight
                }
            }

            // Pops in with each step.
            UIPopupEffect {
                id: bubble
            }

            // The owl that speaks: it sways while it talks, and a tap has it say the step again.
            Pressable {
                id: owl

                readonly property bool speaks: voice.hasClip && tutorial.stepShown

                objectName: "tutorialOwl"
                anchors.left: parent.left
                anchors.leftMargin: Theme.gap
                anchors.verticalCenter: pager.verticalCenter
                width: 96
                height: 96
                enabled: speaks
                sound: ""
                text: Tr.text("tuto_say_again")
                onClicked: tutorial.SayAgain()

                Icon {
                    id: owlPicture

                    anchors.centerIn: parent
                    name: "owl"
                    size: parent.width
                    transformOrigin: Item.Bottom

                    // It rocks as it speaks, but not over a resting screen, even for a long voice.
                    SequentialAnimation on rotation {
                        running: voice.isPlaying && !overlay.resting
                        loops: Animation.Infinite
                        onRunningChanged: if (!running) owlPicture.rotation = 0

                        NumberAnimation { from: 0; to: 6; duration: Theme.normal; easing.type: Easing.InOutSine }
                        NumberAnimation { from: 6; to: -6; duration: 2 * Theme.normal; easing.type: Easing.InOutSine }
                        NumberAnimation { from: -6; to: 0; duration: Theme.normal; easing.type: Easing.InOutSine }
                    }
                }

                Rectangle {
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    width: 40
                    height: 40
                    radius: 20
                    color: Theme.violet
                    border.color: Theme.paper
                    border.width: 3
                    visible: owl.speaks

                    Glyph {
                        anchors.centerIn: parent
                        name: "volume"
                        size: 26
                    }
                }
            }

            Item {
                id: pager

                readonly property real lineHeight: panel.lineHeight
                readonly property int pageCount:
                    Math.max(1, Math.ceil(words.lineCount / Math.round(height / lineHeight)))

                anchors.left: owl.right
                anchors.right: next.left
                anchors.leftMargin: Theme.gap
                anchors.rightMargin: Theme.gap
                anchors.top: parent.top
                anchors.topMargin: (150 - height) / 2
                // Whole lines only, so that no page shows half of the next one.
                height: 3 * lineHeight
                clip: true
                Accessible.role: Accessible.StaticText
                Accessible.name: tutorial.text

                RTLChecker {
                    id: direction

                    text: tutorial.text
                }

                Text {
                    id: words

                    objectName: "tutorialWords"
                    width: parent.width
                    y: (pager.pageCount > 1 || panel.beside ? 0 : (parent.height - contentHeight) / 2)
                        - (tutorial.page - 1) * pager.height
                    text: direction.displayText
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    lineHeightMode: Text.FixedHeight
                    lineHeight: pager.lineHeight
                    color: Theme.ink
                    font.family: direction.rightToLeft ? Theme.rtlFont : Theme.font
                    font.weight: direction.rightToLeft ? Font.Normal : Font.Medium
                    font.pixelSize: Theme.bodySize + 2
                    horizontalAlignment: direction.rightToLeft ? Text.AlignRight : Text.AlignLeft
                    LayoutMirroring.enabled: false
                }

                // The text as it breaks in a column.
                Text {
                    id: columnWords

                    visible: false
                    width: panel.columnWidth - 2 * Theme.gap
                    text: words.text
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    lineHeightMode: Text.FixedHeight
                    lineHeight: pager.lineHeight
                    font: words.font
                }

                // The text as it breaks across the top or the bottom, where the card is 800 wide, or narrower.
                Text {
                    id: acrossWords

                    visible: false
                    width: panel.acrossWidth - 4 * Theme.gap - owl.width - next.width
                    text: words.text
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    lineHeightMode: Text.FixedHeight
                    lineHeight: pager.lineHeight
                    font: words.font
                }

                Text {
                    id: narrowWords

                    visible: false
                    width: panel.narrowWidth - 4 * Theme.gap - owl.width - next.width
                    text: words.text
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    lineHeightMode: Text.FixedHeight
                    lineHeight: pager.lineHeight
                    font: words.font
                }

                WaitingDots {
                    anchors.centerIn: parent
                    visible: !tutorial.text
                    size: 20
                }
            }

            PictureButton {
                id: next

                anchors.right: parent.right
                anchors.rightMargin: Theme.gap
                anchors.verticalCenter: pager.verticalCenter
                opacity: enabled ? 1 : 0
                enabled: false
                glyph: "next"
                color: Theme.green
                text: Tr.text("tuto_next")
                onClicked: {
                    overlay.nextClicked();
                    if (overlay.nextMovesOn)
                        tutorial.NextStep();
                }
            }

            // What went wrong, in the row kept for it at the foot, below the text and the pages.
            Rectangle {
                objectName: "tutorialHint"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.gap
                width: Math.min(hintText.implicitWidth + 2 * Theme.gap,
                                panel.beside ? parent.width - 2 * Theme.gap : parent.width / 2)
                height: panel.hintHeight
                radius: height / 2
                color: Theme.red
                visible: panel.hintRoom > 0

                Label {
                    id: hintText

                    anchors.fill: parent
                    anchors.leftMargin: Theme.gap
                    anchors.rightMargin: Theme.gap
                    text: overlay.hint
                    color: Theme.paper
                    bold: true
                    wrap: false
                    horizontalAlignment: Text.AlignHCenter
                }
            }

            // Pages turn below the text, which keeps its width whatever their number.
            Row {
                id: pages

                anchors.horizontalCenter: pager.horizontalCenter
                anchors.top: pager.bottom
                anchors.topMargin: Theme.smallGap
                spacing: Theme.gap
                visible: tutorial.arrowsShown

                PictureButton {
                    size: Theme.childControl
                    glyph: "back"
                    enabled: tutorial.page > 1
                    text: Tr.text("tuto_previous_page")
                    onClicked: tutorial.TurnPageLeft()
                }

                PictureButton {
                    size: Theme.childControl
                    glyph: "next"
                    enabled: tutorial.page < tutorial.pageCount
                    text: Tr.text("tuto_next_page")
                    onClicked: tutorial.TurnPageRight()
                }
            }
        }

        // The way out stands on the card's corner, and skipping on its other side.
        PictureButton {
            objectName: "tutorialEnd"
            anchors.horizontalCenter: textArea.right
            anchors.verticalCenter: textArea.top
            anchors.horizontalCenterOffset: -Theme.smallGap
            anchors.verticalCenterOffset: Theme.smallGap
            visible: tutorial.running
            size: Theme.childControl
            glyph: "close"
            color: Theme.violet
            text: Tr.text("tuto_end")
            onClicked: tutorial.EndTutorial()
        }

        Button {
            objectName: "tutorialSkip"
            anchors.right: textArea.right
            // On the side of the card towards the middle of the screen, wherever the card stands.
            y: textArea.y + textArea.height / 2 < panel.height / 2 ? textArea.y + textArea.height + Theme.gap
                                                                    : textArea.y - height - Theme.gap
            visible: tutorial.skipShown
            text: Tr.text("tuto_skip")
            glyph: "next"
            color: Theme.paper
            onClicked: tutorial.NextStep()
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

                // Up and down between -10 and 6; it settles between them while the screen under it rests.
                y: -2 - 8 * bounce.value

                Sway {
                    id: bounce

                    // Only the rest stops it.
                    swaying: !overlay.resting
                    period: 2 * Theme.slow
                    settling: Theme.slow
                }
            }
        }
    }
}
