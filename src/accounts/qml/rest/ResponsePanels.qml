import QtQuick
import Pavira.Accounts
import Pavira.Localisation
import Pavira.Ui

// Says how the scene's REST requests ended. One per scene, above the screens that make them.
Item {
    anchors.fill: parent

    HttpResponseCodeHandler {
        id: handler

        successPanel: success.fade
        errorPanel: failure.fade
    }

    Dialog {
        id: success

        objectName: "successPanel"
        iconName: "check-mark-button"
        message: handler.successText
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
        message: handler.errorText
        buttons: [
            CancelButton {
                text: Tr.text("back")
                onClicked: handler.Back()
            },
            Button {
                visible: handler.canRetry
                text: Tr.text("retry")
                onClicked: handler.Retry()
            },
            Button {
                visible: handler.canQuit
                text: Tr.text("request_quit")
                color: Theme.red
                onClicked: handler.Quit()
            }
        ]
    }
}
