import QtQuick
import QtQuick.Shapes
import Pavira.Shell
import Pavira.Ui

// An area that is held, not tapped. A ring fills in the pointer's place meanwhile.
MouseArea {
    id: area

    readonly property InputConfirmation confirmation: InputConfirmation {}

    hoverEnabled: true
    cursorShape: ring.visible ? Qt.BlankCursor : Qt.ArrowCursor
    onPressed: confirmation.OnPointerDown()
    onReleased: confirmation.OnPointerUp()
    onCanceled: confirmation.OnPointerUp()

    Shape {
        id: ring

        objectName: "loadingImg"
        x: area.mouseX - width / 2
        y: area.mouseY - height / 2
        width: Theme.pictureControl
        height: width
        visible: area.confirmation.fill > 0

        ShapePath {
            strokeColor: Theme.violet
            strokeWidth: 12
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: ring.width / 2
                centerY: centerX
                radiusX: centerX - 6
                radiusY: radiusX
                startAngle: -90
                sweepAngle: 360 * area.confirmation.fill
            }
        }
    }
}
