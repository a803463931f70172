import QtQuick

// A picture of the emoji set. Its name must stand in resources/icons.txt.
Picture {
    property string name
    property real size: 64

    width: size
    height: size
    source: name && shown ? `qrc:/img/icons/${name}.svg` : ""
}
