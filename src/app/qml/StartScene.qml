import QtQuick
import Pavira.App
import Pavira.Cloud // Registers the type of `cloud`.
import Pavira.Shell

Item {
    GameInitialization {
        cloud: DeploymentConnector {}
        onInitialisationEnd: menu.activeScene = true
    }

    LoadSceneAsync {
        id: menu

        sceneToLoad: "Menu"
    }

    Splash {}
}
