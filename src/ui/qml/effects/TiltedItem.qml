import QtQuick
import Pavira.Ui

// Its children lean towards the pointer.
Item {
    id: item

    readonly property TiltWindow tilt: TiltWindow {}

    transform: [
        Rotation {
            origin: Qt.vector3d(item.width / 2, item.height / 2, 0)
            axis: Qt.vector3d(1, 0, 0)
            angle: item.tilt.angles.x
        },
        Rotation {
            origin: Qt.vector3d(item.width / 2, item.height / 2, 0)
            axis: Qt.vector3d(0, 1, 0)
            angle: item.tilt.angles.y
        }
    ]
}
