import QtQuick
import Pavira.Accounts

// Says how the scene's REST requests ended. One per scene, above the screens that make them. Its panels are
// built the first time there is something to say.
Item {
    anchors.fill: parent

    HttpResponseCodeHandler {
        id: handler

        successPanel: (panels.item as ResponseDialogs)?.success.fade ?? null
        errorPanel: (panels.item as ResponseDialogs)?.failure.fade ?? null
        onPanelsNeeded: panels.setSource("ResponseDialogs.qml", {handler: handler})
    }

    Loader {
        id: panels

        anchors.fill: parent
    }
}
