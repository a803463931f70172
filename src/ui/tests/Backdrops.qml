import QtQuick
import Pavira.Ui

Item {
    id: page

    property url source: "qrc:/img/meadow.svg"

    anchors.fill: parent

    Backdrop {
        objectName: "ground"
        source: page.source
    }

    OldBackdrop {
        objectName: "yardstick"
        source: visible ? page.source : ""
    }
}
