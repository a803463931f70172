import QtQuick
import Pavira.Accounts
import Pavira.Localisation
import Pavira.Ui

// The photo under its frame, to drag and to zoom.
FormPage {
    id: page

    required property ImageEditor editor
    readonly property alias frame: frame

    objectName: "panelEdit"
    title: Tr.text("photo_place")
    onBackRequested: editor.EndEditing()

    Rectangle {
        width: parent.width
        height: 500
        color: Theme.ink
        clip: true
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

        Rectangle {
            id: frame

            objectName: "photoFrame"
            anchors.centerIn: parent
            width: 420
            height: width
            color: Theme.paper

            ImageView {
                x: page.editor.area.x
                y: page.editor.area.y
                width: page.editor.area.width
                height: page.editor.area.height
                image: page.editor.photo
                fillMode: ImageView.Stretch
            }

            // Dims all but the circle in which a profile picture is shown.
            Rectangle {
                anchors.centerIn: parent
                width: frame.width + 2 * border.width
                height: width
                radius: width / 2
                color: "transparent"
                border.color: Theme.scrim
                border.width: 400
            }

            // The edge of the picture as the child will see it, round.
            Rectangle {
                anchors.fill: parent
                anchors.margins: -border.width
                radius: width / 2
                color: "transparent"
                border.color: Theme.paper
                border.width: 4
            }
        }

        PinchArea {
            anchors.fill: parent
            onPinchUpdated: pinch => {
                const span = Math.hypot(pinch.point1.x - pinch.point2.x, pinch.point1.y - pinch.point2.y);
                page.editor.Zoom(span * (1 - pinch.previousScale / pinch.scale) * 0.01);
            }

            MouseArea {
                property point last

                anchors.fill: parent
                preventStealing: true
                onPressed: mouse => last = Qt.point(mouse.x, mouse.y)
                onPositionChanged: mouse => {
                    page.editor.Drag(Qt.point(mouse.x - last.x, mouse.y - last.y));
                    last = Qt.point(mouse.x, mouse.y);
                }
                onWheel: wheel => page.editor.Zoom(wheel.angleDelta.y / 1200)
            }
        }
    }

    Button {
        anchors.horizontalCenter: parent.horizontalCenter
        large: true
        text: Tr.text("photo_keep")
        glyph: "check"
        color: Theme.green
        onClicked: page.editor.TakeScreenshot()
    }
}
