import QtQuick
import Pavira.Shell
import Pavira.Ui

Item {
    id: root

    DontDestroy {}
    SceneSelector { core: root; exitTransition: overlay }
    Item { id: overlay; objectName: "overlay"; visible: false }
    Panel { objectName: "loading"; fade.objectName: "loadingFade" }
}
