import QtQuick
import Pavira.App
import Pavira.Cloud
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
