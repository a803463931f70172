import QtQuick
import Pavira.Ui

Item {
    id: page

    property url source: "qrc:/img/meadow.svg"
    property bool stretched: false

    anchors.fill: parent

    Backdrop {
        objectName: "ground"
        source: page.source
        fillMode: page.stretched ? VectorBackdrop.Stretch : VectorBackdrop.Cover
    }

    OldBackdrop {
        objectName: "yardstick"
        source: visible ? page.source : ""
    }

    // As the menu's strips were drawn.
    Picture {
        objectName: "stretchedYardstick"
        anchors.fill: parent
        source: visible ? page.source : ""
        fillMode: Image.Stretch
    }
}
