import QtQuick
import Pavira.Shell

Item {
    GameInitialization {
        onInitialisationEnd: menu.activeScene = true
    }

    LoadSceneAsync {
        id: menu

        sceneToLoad: "Menu"
    }

    Splash {}
}
