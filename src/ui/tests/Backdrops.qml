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

    // One screen's ground that makes way for the next one's.
    property bool turned: false

    Loader {
        anchors.fill: parent
        active: false
        objectName: "before"
        sourceComponent: Backdrop { source: page.source }
    }

    Loader {
        anchors.fill: parent
        active: false
        objectName: "after"
        sourceComponent: Backdrop { source: page.source }
    }
}
