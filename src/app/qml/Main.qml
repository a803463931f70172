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

    DeviceDialogsView {}

    ParentalGateView {}

    // Over everything, the scenes, what outlives them and the gate: in the menu and the quizzes, the child is
    // told while the network is missing.
    ConnectionWarning {
        visible: stage.activeScene === "Menu" || stage.activeScene === "Quiz"
    }
}
