import QtQuick
import Pavira.Shell

// Lets a finger move the camera. One that starts on a button of the hit zone drags too: only a tap presses it.
DragHandler {
    required property MenuCameraController camera

    target: null
    enabled: camera.enabled
    grabPermissions: PointerHandler.CanTakeOverFromItems
    onActiveChanged: {
        if (active)
            camera.Grab(centroid.scenePressPosition);
    }
    onCentroidChanged: {
        if (active)
            camera.Drag(centroid.scenePosition);
    }
}
