import QtQuick
import QtQuick.Layouts
import Pavira.Ui

// The pill that holds a sound's controls in a row. Like every time line, it never mirrors.
Rectangle {
    default property alias controls: row.data

    implicitWidth: 560
    implicitHeight: row.implicitHeight + 2 * Theme.smallGap
    radius: height / 2
    color: Theme.mist
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: Theme.smallGap + 2
        anchors.rightMargin: Theme.margin
        spacing: Theme.gap
    }
}
