import QtQuick
import Pavira.Platform

Dialog {
    id: dialog

    readonly property AlertPrompt prompt: DesktopPrompts.alert

    visible: true
    title: prompt.title
    message: prompt.message
    buttons: [
        CancelButton {
            visible: text
            text: dialog.prompt.cancelButton
            onClicked: dialog.prompt.Answer(false)
        },
        Button {
            text: dialog.prompt.button
            onClicked: dialog.prompt.Answer(true)
        }
    ]
}
