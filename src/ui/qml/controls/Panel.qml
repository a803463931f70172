import QtQuick
import Pavira.Ui

// A screen that fills its parent and shields what lies under it. It starts hidden: fade.Show(true).
Item {
    readonly property FadeEffect fade: FadeEffect {}

    anchors.fill: parent
    visible: false

    InputBlocker {}
}
