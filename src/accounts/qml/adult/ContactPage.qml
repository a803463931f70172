import QtQuick
import Pavira.Accounts
import Pavira.Localisation
import Pavira.Platform
import Pavira.Ui

// The contact form: contact.OpenContactPanel().
Item {
    readonly property alias contact: contact

    anchors.fill: parent

    Contact {
        id: contact

        contactPanel: page.fade
        emailInputfield: email
        emailRegex: address
        messageInputfield: message
        sendEmailRequest: request
    }

    EmailChecker {
        id: address

        inputfield: email
    }

    FormRequest {
        id: request

        method: RestEndpoints.contact
        responsesCode: [
            HttpResponseCode { code: 200; isSuccess: true; message: "contact_sent" },
            HttpResponseCode { code: 202; isSuccess: true; message: "contact_in_outbox" },
            HttpResponseCode { code: 400 }
        ]
    }

    FormPage {
        id: page

        objectName: "contactPanel"
        title: Tr.text("adult_contact")
        onBackRequested: fade.Show(false)

        EmailField {
            id: email

            width: parent.width
            invalid: contact.invalidEmail
        }

        Notice {
            width: parent.width
            text: contact.invalidEmail ? Tr.text("account_invalid_email") : ""
        }

        Rectangle {
            width: parent.width
            height: 300
            radius: Theme.smallRadius
            color: Theme.paper
            border.width: 3
            border.color: message.activeFocus ? Theme.violet : Theme.line

            Flickable {
                id: view

                anchors.fill: parent
                anchors.margins: Theme.gap + 4
                contentHeight: message.height
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                Label {
                    width: view.width
                    visible: !message.length
                    text: Tr.text("contact_message")
                    color: Theme.inkSoft
                    Accessible.ignored: true
                }

                TextEdit {
                    id: message

                    width: view.width
                    height: Math.max(implicitHeight, view.height)
                    color: Theme.ink
                    selectionColor: Theme.violet
                    selectByMouse: true
                    readOnly: request.busy
                    font.family: Theme.font
                    font.pixelSize: Theme.bodySize
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                    Accessible.name: Tr.text("contact_message")
                    onTextChanged: contact.MessageChanged()
                    onVisibleChanged: if (!visible) focus = false
                    onCursorRectangleChanged: view.contentY = Math.min(cursorRectangle.top,
                        Math.max(view.contentY, cursorRectangle.bottom - view.height))
                }
            }
        }

        Row {
            Label {
                width: page.contentWidth - send.width
                height: send.height
                text: Tr.text("contact_characters_left", [contact.charLeft])
                color: Theme.inkSoft
                size: Theme.smallSize
            }

            BusyButton {
                id: send

                width: 260
                text: Tr.text("contact_send")
                color: Theme.green
                enabled: message.length > 0
                busy: request.busy
                onClicked: contact.TrySendEmail()
            }
        }
    }
}
