import QtQuick
import Pavira.Accounts
import Pavira.Localisation
import Pavira.Ui

// The two panels of `ResponsePanels`.
Item {
    id: panels

    required property HttpResponseCodeHandler handler
    readonly property alias success: success
    readonly property alias failure: failure

    anchors.fill: parent

    Dialog {
        id: success

        objectName: "successPanel"
        iconName: "check-mark-button"
        message: panels.handler.successText
        buttons: Button {
            text: Tr.text("ok")
            onClicked: success.fade.Show(false)

            BackButtonHelper {}
        }
    }

    Dialog {
        id: failure

        objectName: "errorPanel"
        iconName: "warning"
        message: panels.handler.errorText
        buttons: [
            CancelButton {
                text: Tr.text("back")
                onClicked: panels.handler.Back()
            },
            Button {
                visible: panels.handler.canRetry
                text: Tr.text("retry")
                onClicked: panels.handler.Retry()
            },
            Button {
                visible: panels.handler.canQuit
                text: Tr.text("request_quit")
                color: Theme.red
                onClicked: panels.handler.Quit()
            }
        ]
    }
}
