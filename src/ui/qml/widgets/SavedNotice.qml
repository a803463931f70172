import QtQuick
import Pavira.Localisation
import Pavira.Ui

// Lies over a screen, and tells how `saver.Save(picture, name)` went. An empty text tells nothing.
Item {
    id: notice

    readonly property GallerySaver saver: GallerySaver {}
    property string text: Tr.text("gallery_saved")
    property string failureText: Tr.text("gallery_not_saved")

    anchors.fill: parent
    z: 100

    Toast {
        readonly property bool failed: notice.saver.outcome === GallerySaver.Failed

        iconName: failed ? "warning" : "framed-picture"
        text: failed ? notice.failureText : notice.saver.outcome === GallerySaver.Saved ? notice.text : ""
    }
}
