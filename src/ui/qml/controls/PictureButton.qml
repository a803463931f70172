import QtQuick

// A round button that shows a picture (`iconName`) or a sign (`glyph`). Its `text` is only spoken.
RaisedButton {
    id: button

    property string iconName
    property string glyph
    property real size: Theme.childControl

    implicitWidth: size
    implicitHeight: size + Theme.depth
    radius: size / 2
    color: glyph ? Theme.violet : Theme.paper

    contentItem: Item {
        Icon {
            anchors.centerIn: parent
            name: button.iconName
            size: button.size * 0.66
            opacity: button.enabled ? 1 : 0.4
        }

        Glyph {
            anchors.centerIn: parent
            name: button.glyph
            size: button.size * 0.54
            color: button.textColor
        }
    }
}
