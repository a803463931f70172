import QtQuick
import Pavira.Shell

Item {
    LoadSceneAsync { objectName: "held"; sceneToLoad: "Menu" }
    LoadSceneAsync {}
    Splash {}
}
