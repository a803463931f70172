import QtQuick
import Pavira.Ui

// A ground that fills its parent whatever the screen's shape; the picture's lower edge always shows. The meadow
// unless `source` names another picture.
VectorBackdrop {
    anchors.fill: parent
    source: "qrc:/img/meadow.svg"
    pixelRatio: Viewport.pixelRatio // qmllint disable type
}
