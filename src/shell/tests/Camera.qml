import QtQuick
import Pavira.Shell
import Pavira.Ui

// A world that ends at -1000 and 1000, under a button.
Item {
    Item {
        id: view

        anchors.fill: parent

        MenuCameraController {
            id: camera

            outerLeft: leftEdge
            outerRight: rightEdge
            hitZone: view
            speed: 100
        }

        CameraDrag {
            camera: camera
        }

        Item { id: leftEdge; x: view.width / 2 - camera.position.x - 1000 - width; width: 999; height: 800 }
        Item { id: rightEdge; x: view.width / 2 - camera.position.x + 1000; width: 999; height: 800 }
    }

    Button {
        anchors.centerIn: parent
        text: "cover"
    }
}
