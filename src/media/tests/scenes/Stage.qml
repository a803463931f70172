import QtQuick
import Pavira.Platform
import Pavira.Ui

Item {
    SceneStage {
        anchors.fill: parent
        scenes: ["Video"]
    }

    Rectangle {
        objectName: "gate"
        anchors.fill: parent
        visible: false
        color: "lime"

        InputBlocker {}
        BackKeyBlocker {}
    }
}
