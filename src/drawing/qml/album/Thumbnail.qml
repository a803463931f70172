import QtQuick
import Pavira.Ui

// A shape in an album, or an album's cover.
RaisedButton {
    property alias image: view.image
    property bool selected

    padding: Theme.gap - 4
    radius: Theme.smallRadius
    color: Theme.paper
    borderColor: Theme.orange
    borderWidth: selected ? 6 : 0
    Accessible.checked: selected
    contentItem: ImageView { id: view }
}
