import QtQuick
import Pavira.Localisation
import Pavira.Ui

// An organisation, or with `none` the choice of none.
Button {
    property string name
    property bool none: false
    property bool selected: false

    text: none ? Tr.text("no_gan_option") : name
    glyph: selected ? "check" : ""
    color: selected ? Theme.violet : Theme.paper
    borderColor: selected ? Theme.violet : Theme.line
    borderWidth: 3
}
