import QtQuick
import Pavira.Quiz

// Enlarges its children under a pinch or the wheel, and moves them under a drag.
Item {
    id: view

    required property PinchZoom zoom
    default property alias content: content.data

    function zoomAt(ratio: real, focus: point) {
        zoom.ZoomBy(ratio, focus.x / width, focus.y / height);
    }

    function moveBy(from: point, to: point) {
        zoom.MoveBy((to.x - from.x) / width, (to.y - from.y) / height);
    }

    clip: true

    Item {
        id: content

        x: view.zoom.corner.x * view.width
        y: view.zoom.corner.y * view.height
        width: view.zoom.factor * view.width
        height: view.zoom.factor * view.height
    }

    PinchHandler {
        property real lastScale
        property point lastCentre

        target: null
        onActiveChanged: {
            lastScale = 1;
            lastCentre = centroid.position;
        }
        onUpdated: {
            view.moveBy(lastCentre, centroid.position);
            view.zoomAt(activeScale / lastScale, centroid.position);
            lastScale = activeScale;
            lastCentre = centroid.position;
        }
    }

    DragHandler {
        property point last

        enabled: view.zoom.factor > 1
        target: null
        maximumPointCount: 1
        onActiveChanged: last = centroid.pressPosition
        onCentroidChanged: if (active) {
            view.moveBy(last, centroid.position);
            last = centroid.position;
        }
    }

    WheelHandler {
        onWheel: event => view.zoomAt(Math.pow(1.2, event.angleDelta.y / 120), point.position)
    }
}
