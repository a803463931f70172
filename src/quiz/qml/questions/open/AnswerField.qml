import QtQuick
import Pavira.Localisation
import Pavira.Quiz
import Pavira.Ui

// The sheet that the child writes on. A long text is shown a page at a time, and the page follows the cursor.
Card {
    id: field

    required property QuestionOpenHandler handler
    readonly property bool judged: handler.look === QuestionOpenHandler.Good || handler.look === QuestionOpenHandler.Bad
    readonly property real lineHeight: edit.contentHeight / Math.max(1, edit.lineCount)
    readonly property int linesPerPage: Math.max(1, Math.floor((height - 2 * Theme.margin) / lineHeight))

    function followCursor() {
        handler.page = Math.floor(Math.round(edit.cursorRectangle.y / lineHeight) / linesPerPage) + 1;
    }

    color: handler.look === QuestionOpenHandler.Bad ? Theme.red
         : handler.look === QuestionOpenHandler.Good ? Theme.green
         : handler.look === QuestionOpenHandler.Sent ? Qt.tint(Theme.paper, Qt.alpha(Theme.grass, 0.4))
         : Theme.paper
    border.color: edit.activeFocus ? Theme.violet : Theme.paper
    border.width: 5
    onLinesPerPageChanged: followCursor()

    Binding {
        target: field.handler
        property: "pageCount"
        value: Math.ceil(edit.lineCount / field.linesPerPage)
    }

    Item {
        id: page

        anchors.left: parent.left
        anchors.leftMargin: Theme.margin + Theme.smallGap
        y: (field.height - height) / 2
        width: parent.width - anchors.leftMargin - Theme.childControl - 2 * Theme.gap
        height: field.linesPerPage * field.lineHeight
        clip: true

        TextEdit {
            id: edit

            readonly property bool writable: visible && enabled && field.handler.acceptsInput
                                             && field.handler.panel === QuestionOpenHandler.NoPanel

            y: (1 - field.handler.page) * page.height
            width: page.width
            height: Math.max(1, field.handler.pageCount) * page.height
            text: field.handler.textAnswer
            rightPadding: 3 // Room for the cursor.
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            // A text keeps its own direction.
            horizontalAlignment: !length && Tr.rightToLeft ? TextEdit.AlignRight : undefined
            LayoutMirroring.enabled: false
            readOnly: !writable
            color: field.judged ? Theme.paper : Theme.ink
            selectionColor: Theme.violet
            selectedTextColor: Theme.paper
            selectByMouse: true
            font.family: Theme.font
            font.weight: Font.Medium
            font.pixelSize: field.handler.autoCorrect ? Theme.titleSize : Theme.headingSize
            // Case and spaces count, so the keyboard must add neither.
            inputMethodHints: field.handler.autoCorrect ? Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText : Qt.ImhNone
            Accessible.role: Accessible.EditableText
            Accessible.name: placeholder.text
            onTextChanged: field.handler.textAnswer = text
            onCursorRectangleChanged: field.followCursor()
            onWritableChanged: writable ? forceActiveFocus() : focus = false

            // An unseen line break would make a right answer wrong.
            Keys.onReturnPressed: event => event.accepted = field.handler.autoCorrect
            Keys.onEnterPressed: event => event.accepted = field.handler.autoCorrect
        }

        Label {
            id: placeholder

            width: page.width
            height: field.lineHeight
            visible: !edit.length && !edit.preeditText && !field.judged
            text: Tr.text("open_write_here")
            size: edit.font.pixelSize
            color: Theme.inkSoft
            wrap: false
            Accessible.ignored: true
        }
    }

    Item {
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.childControl
        height: parent.height - 2 * Theme.gap

        Icon {
            anchors.centerIn: parent
            visible: !pager.visible && !field.judged
            name: "pencil"
        }

        ResultMark {
            anchors.centerIn: parent
            visible: field.judged
            size: Theme.childControl
            good: field.handler.look === QuestionOpenHandler.Good
        }

        Column {
            id: pager

            anchors.centerIn: parent
            visible: field.handler.pageCount > 1 && !field.judged
            spacing: Theme.smallGap

            PictureButton {
                size: 80
                enabled: field.handler.page > 1
                text: Tr.text("open_previous_page")
                glyph: "up"
                onClicked: field.handler.PreviousPage()
            }

            Label {
                width: parent.width
                text: field.handler.page + "/" + field.handler.pageCount
                size: Theme.smallSize
                horizontalAlignment: Text.AlignHCenter
            }

            PictureButton {
                size: 80
                enabled: field.handler.page < field.handler.pageCount
                text: Tr.text("open_next_page")
                glyph: "down"
                onClicked: field.handler.NextPage()
            }
        }
    }
}
