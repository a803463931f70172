import QtQuick

// A sheet that content lies on.
Rectangle {
    radius: Theme.radius
    color: Theme.cream

    Rectangle {
        z: -1
        y: Theme.depth + 2
        width: parent.width
        height: parent.height
        radius: parent.radius
        color: Theme.shadow
    }
}
