import QtQuick
import Pavira.Accounts
import Pavira.Platform
import Pavira.Shell
import Pavira.Ui

// What stands beside the stage lives for the whole run.
AppWindow {
    SceneStage {
        id: stage

        anchors.fill: parent
        scenes: ["Start", "Menu", "Quiz"]
    }

    SceneTransition {
        stage: stage
    }

    ParentalGateView {}
}
